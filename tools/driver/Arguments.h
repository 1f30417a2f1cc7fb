#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace peach {

/// Removes the first word and the blanks around it from `line`, and returns it.
std::string_view takeWord(std::string_view& line);

/// What follows a command's name. It refers to the line that it was parsed from.
class Arguments {
public:
    /// Nothing unless `line` fits `parameters`, which reads like "CLASS [SECONDS]". Those in brackets may be left out;
    /// X, Y and SECONDS are numbers; TEXT, VALUE and FILE take the rest of the line.
    static std::optional<Arguments> parse(std::string_view line, std::string_view parameters);

    std::string_view text(std::size_t index) const { return values[index]; }
    float number(std::size_t index, float fallback = 0) const;
    Vec2 point() const { return {number(0), number(1)}; }

private:
    std::vector<std::string_view> values;  ///< one for each parameter; empty where it is left out
};

}  // namespace peach
