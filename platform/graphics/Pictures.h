#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/graphics/Picture.h"

namespace peach {

/// The cache of the pictures in the asset folder.
class Pictures final : public Singleton<Pictures> {
public:
    /// Never null: an empty name gives an empty picture, and so does a missing or malformed file, which is logged.
    /// While a window is open the picture is also decoded, so that drawing it later costs nothing extra.
    Picture* get(std::string_view name);

    /// Lets go of every picture. Those in use live on, and are still shared, until their last user goes.
    void clear();

private:
    struct Entry {
        Weak<Picture> picture;
        Ref<Picture> hold;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace peach
