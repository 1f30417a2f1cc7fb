#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Track.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

namespace peach {

/// A part of an animation. Its coordinates are those of the rest pose, about the animation's origin.
struct Bone {
    std::optional<std::size_t> parent;
    Vec2 pivot;
    Ref<Picture> picture;  ///< null for a mere joint
    Vec2 pictureCorner;
    Blend blend = Blend::Normal;
};

struct FrameEvent {
    Ticks time = 0;
    std::string name;
};

struct Movement {
    std::string name;
    Ticks duration = kTicksPerFrame;
    bool loops = false;
    std::vector<FrameEvent> events;  ///< in order of time
    std::vector<BonePose> basePose;  ///< the rest pose, with the bones that this movement shows and hides
    std::vector<Track> tracks;
};

/// What all armatures of one animation share.
struct Skeleton {
    Rect box;
    std::vector<Bone> bones;                ///< in drawing order
    std::vector<std::size_t> parentsFirst;  ///< the order in which the bones can be placed
    std::vector<BonePose> restPose;
    std::vector<Movement> movements;

    /// Draws the bones as they stand at that time of the movement; without a movement, at rest.
    void draw(Canvas& canvas, const DrawState& state, const Movement* movement, Ticks time) const;
};

}  // namespace peach
