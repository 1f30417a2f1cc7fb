/*
 * Draws a skeleton in two passes: the bones are placed with parents before children, then painted
 * in their own order.
 */
#include "platform/animation/Skeleton.h"

namespace peach {
namespace {

DrawState place(const Bone& bone, const BonePose& pose, const DrawState& parent) {
    const float opacity = pose.visible != 0 ? std::clamp(pose.opacity, 0.f, 1.f) * parent.tint.opacity : 0;
    const Tint tint{parent.tint.color, static_cast<std::uint8_t>(std::lround(opacity))};
    // An opacity of 0 passes down to the children, so a hidden bone hides its whole branch, and
    // the empty transform returned here is not used for drawing.
    if (tint.opacity == 0) return {{}, tint};

    const Vec2 position = bone.pivot + Vec2{pose.x, pose.y};
    return {parent.transform * Transform::place(position, pose.rotation, {pose.scaleX, pose.scaleY}, bone.pivot), tint};
}

}  // namespace

void Skeleton::draw(Canvas& canvas, const DrawState& state, const Movement* movement, Ticks time) const {
    // One skeleton is drawn at a time, so all can share this room and no frame allocates.
    static std::vector<BonePose> poses;
    static std::vector<DrawState> placed;

    // Starts afresh from the base pose on each draw, so a channel without a track keeps its base
    // value.
    poses = movement ? movement->basePose : restPose;
    if (movement) {
        for (const Track& track : movement->tracks) poses[track.bone].*track.channel = track.valueAt(time);
    }

    placed.resize(bones.size());
    for (const std::size_t index : parentsFirst) {
        const Bone& bone = bones[index];
        // A bone without a parent is placed within the armature's own state.
        placed[index] = place(bone, poses[index], bone.parent ? placed[*bone.parent] : state);
    }

    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        if (!bone.picture || placed[index].tint.opacity == 0) continue;
        canvas.draw(*bone.picture, {bone.pictureCorner, bone.picture->getSize()}, placed[index], bone.blend);
    }
}

}  // namespace peach
