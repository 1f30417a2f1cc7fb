/*
 * Loads a skeleton once and keeps it under the last part of its path, for armatures to share.
 */
#include "platform/animation/Animations.h"

#include "platform/animation/SkeletonFile.h"
#include "platform/core/Log.h"

namespace peach {

void Animations::load(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (skeletons.contains(name)) return;
    // A file that gives no skeleton is stored as an empty one, so it is not tried again while
    // registered.
    skeletons.emplace(name, std::make_shared<Skeleton>(loadSkeleton(std::string(path) + ".anim").value_or(Skeleton{})));
}

std::shared_ptr<const Skeleton> Animations::get(std::string_view name) const {
    if (const auto found = skeletons.find(name); found != skeletons.end()) return found->second;
    Log::missing("animation", name);
    return std::make_shared<Skeleton>();
}

}  // namespace peach
