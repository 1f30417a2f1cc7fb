#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace peach {

struct Skeleton;

/// The skeletal animations that have been registered, and from which armatures can be made.
class Animations final : public Singleton<Animations> {
public:
    /// Registers "folder/name" as "name", from the file "folder/name.anim". Doing so again costs nothing.
    void load(std::string_view path);

    /// Forgets the one that was registered from this path.
    void unload(std::string_view path) { skeletons.erase(std::string(path.substr(path.rfind('/') + 1))); }

    /// Forgets them all. Armatures that exist keep theirs.
    void clear() { skeletons.clear(); }

    /// A name that is not registered is logged as missing, and gives a skeleton without bones or movements.
    std::shared_ptr<const Skeleton> get(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> skeletons;
};

}  // namespace peach
