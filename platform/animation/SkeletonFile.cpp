/*
 * Reads an animation file into a Skeleton and checks it on the way. readSkeleton indexes the
 * bones' names first, then reads the bones with their rest pose and orders them. The movements
 * come last, since their tracks refer to bones by index and their base poses are copies of the
 * rest pose. Faults are reported through Field::reject, on the field where they were found.
 */
#include "platform/animation/SkeletonFile.h"

#include <algorithm>
#include <map>

#include "platform/graphics/Atlas.h"
#include "platform/graphics/Pictures.h"
#include "platform/io/Field.h"

namespace peach {
namespace {

/// The place of each bone in the skeleton's list, by name.
class BoneIndex {
public:
    explicit BoneIndex(const std::vector<Field>& bones) {
        for (std::size_t index = 0; index < bones.size(); ++index) {
            const Field name = bones[index]["name"];
            // When a name comes twice, emplace keeps the first bone's place and says so by
            // returning false.
            if (!places.emplace(name.asString(), index).second) name.reject("is given twice: " + name.asString());
        }
    }

    /// An unknown name spoils the file that `mention` is in.
    std::optional<std::size_t> find(std::string_view name, const Field& mention) const {
        if (const auto found = places.find(name); found != places.end()) return found->second;
        mention.reject("names an unknown bone: " + std::string(name));
        return {};
    }

    std::optional<std::size_t> find(const Field& name) const { return find(name.asString(), name); }

private:
    std::map<std::string, std::size_t, std::less<>> places;
};

Bone readBone(const Field& field, const BoneIndex& index) {
    Bone bone;
    // A parent may stand later in the file than its child, since the index already holds all the
    // names.
    if (const Field parent = field["parent"]) bone.parent = index.find(parent);
    if (const Field picture = field["picture"]) bone.picture = Pictures::getInstance().get(picture.asString());
    bone.pivot = field["pivot"].asPoint();
    bone.pictureCorner = field["at"].asPoint();
    bone.blend = field["blend"].asChoice<Blend>({{"normal", Blend::Normal}, {"add", Blend::Add}});
    return bone;
}

/// Bones that are their own ancestors are never reached, and so are left out.
std::vector<std::size_t> orderParentsFirst(const std::vector<Bone>& bones) {
    // Begins with the bones that have no parent; each bone reached then adds its children. If
    // bones 0, 1 and 2 have the parents 1, none and 0, the order is 1, 0, 2.
    std::vector<std::size_t> order;
    std::vector<std::vector<std::size_t>> children(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        (bones[index].parent ? children[*bones[index].parent] : order).push_back(index);
    }
    // The list grows inside the loop, so it is walked by index and its size is read each time;
    // iterators would not survive the growth.
    for (std::size_t next = 0; next < order.size(); ++next) {
        std::ranges::copy(children[order[next]], std::back_inserter(order));
    }
    return order;
}

Track::Channel readChannel(const Field& field) {
    static const std::map<std::string_view, Track::Channel> kChannels{
        {"x", &BonePose::x},
        {"y", &BonePose::y},
        {"rotation", &BonePose::rotation},
        {"scaleX", &BonePose::scaleX},
        {"scaleY", &BonePose::scaleY},
        {"opacity", &BonePose::opacity},
        {"visible", &BonePose::visible},
    };
    if (const auto found = kChannels.find(field.getName()); found != kChannels.end()) return found->second;
    field.reject("is not a channel");
    return nullptr;
}

// A key is a list: the time in seconds, the value, and the easing.
Keyframe readKey(const Field& field) {
    if (!field[1]) field.reject("has a key without a value");
    const auto easing = field[2].asChoice<Easing>({{"smooth", Easing::Smooth},
                                                   {"linear", Easing::Linear},
                                                   {"in", Easing::In},
                                                   {"out", Easing::Out},
                                                   {"back", Easing::Back},
                                                   {"step", Easing::Step}});
    return {toTicks(field[0].asFloat()), field[1].asFloat(), easing};
}

Track readTrack(const Field& field, std::size_t bone) {
    Track track{bone, readChannel(field), {}};
    for (const Field& keyField : field.elements()) {
        Keyframe& key = track.keys.emplace_back(readKey(keyField));
        // Skeleton::draw takes any value but 0 as visible, so a gradual change from 0 to 1 would
        // show the bone almost at once. The channel therefore steps, whatever easing the file
        // gives.
        if (track.channel == &BonePose::visible) key.easing = Easing::Step;
    }
    if (track.keys.empty()) field.reject("has no keys");
    // Two keys at the same time pass; a key earlier than the one before it does not.
    if (!std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) field.reject("has keys out of order");
    return track;
}

std::vector<Track> readTracks(const Field& bones, const BoneIndex& index) {
    std::vector<Track> tracks;
    for (const Field& channels : bones.members()) {
        // An unknown name has already been rejected by find; the 0 only fills the index.
        const std::size_t bone = index.find(channels.getName(), bones).value_or(0);
        for (const Field& channel : channels.members()) tracks.push_back(readTrack(channel, bone));
    }
    return tracks;
}

std::vector<FrameEvent> readEvents(const Field& list, Ticks duration) {
    std::vector<FrameEvent> events;
    for (const Field& field : list.elements()) {
        events.push_back({toTicks(field[0].asFloat()), field[1].asString()});
        // Armature looks at the next event before it looks at the end, so an event later than the
        // end would hold the movement past its duration. One exactly at the end is allowed.
        if (events.back().time > duration) list.reject("has one after the end of its movement: " + events.back().name);
    }
    // Armature::playFrom finds its first event by binary search, which needs this order. Events at
    // the same time keep the order of the file.
    std::ranges::stable_sort(events, {}, &FrameEvent::time);
    return events;
}

void setVisibility(std::vector<BonePose>& pose, const Field& names, const BoneIndex& index, bool visible) {
    for (const Field& name : names.elements()) {
        if (const auto bone = index.find(name)) pose[*bone].visible = visible;
    }
}

Movement readMovement(const Field& field, const BoneIndex& index, const std::vector<BonePose>& restPose) {
    Movement movement;
    movement.name = field.getName();
    // At least one frame, because Armature takes the starting time modulo the duration, and a loop
    // of length 0 would keep reaching its end without using up any time.
    movement.duration = std::max(toTicks(field["duration"].asFloat()), kTicksPerFrame);
    movement.loops = field["loop"].asBool();
    movement.events = readEvents(field["events"], movement.duration);
    movement.basePose = restPose;
    setVisibility(movement.basePose, field["show"], index, true);
    // Hiding comes second, so a bone in both lists ends up hidden.
    setVisibility(movement.basePose, field["hide"], index, false);
    movement.tracks = readTracks(field["bones"], index);
    return movement;
}

Skeleton readSkeleton(const Field& file) {
    Skeleton skeleton;
    const auto [x, y, width, height] = file["box"].asNumbers<4>();
    skeleton.box = {{x, y}, {width, height}};

    const std::vector<Field> bones = file["bones"].elements();
    const BoneIndex index(bones);
    const Atlas::Together together;
    for (const Field& bone : bones) {
        // Bones and rest poses are added in the file's order, so that their places match those in
        // the index.
        skeleton.bones.push_back(readBone(bone, index));
        skeleton.restPose.emplace_back().visible = !bone["hidden"].asBool();
    }
    skeleton.parentsFirst = orderParentsFirst(skeleton.bones);
    // Bones in a circle are missing from the order, which leaves it shorter than the list.
    // Skeleton::draw counts on every bone being placed.
    if (skeleton.parentsFirst.size() != bones.size()) file["bones"].reject("has one that is its own ancestor");

    for (const Field& movement : file["movements"].members()) {
        skeleton.movements.push_back(readMovement(movement, index, skeleton.restPose));
    }
    return skeleton;
}

}  // namespace

std::optional<Skeleton> loadSkeleton(std::string_view file) {
    return Field::read(file, readSkeleton);
}

}  // namespace peach
