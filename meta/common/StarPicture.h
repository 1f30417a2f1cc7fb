#pragma once

#include <string_view>

namespace peach {

/// The small star of a level's result or of a fruit's level.
constexpr std::string_view starPicture(bool earned) {
    return earned ? "FruitUI/selectFriut/star_1.png" : "FruitUI/selectFriut/star_2.png";
}

}  // namespace peach
