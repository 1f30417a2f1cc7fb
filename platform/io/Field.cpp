/*
 * Converts JSON values to the game's types and notes what is wrong with them. The fields made from
 * one file share a fault string owned by `Field::read`, so none may be used after its reader
 * returns. Accessors pass their checks through `expect`, which lets absent values by in silence
 * and rejects unfit ones. Reading then continues with a default, and `read` discards the result if
 * a fault was noted.
 */
#include "platform/io/Field.h"

#include <charconv>
#include <cmath>

namespace peach {
namespace {

/// No length, angle or time comes near this, and sums of a great many such numbers are still finite.
constexpr double kLargestNumber = 1e6;

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#') return {};
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // Parsing must reach the end, so "#12345g" fails. For "#ff8000" the shifts and casts leave ff,
    // 80 and 00.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return {};
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

Field Field::operator[](std::string_view member) const {
    expect(json.isObject(), "is not an object");
    // The field keeps only a view of `member`, whose characters must outlive it.
    return {json[member], member, *fault};
}

Field Field::operator[](std::size_t index) const {
    expect(json.isArray(), "is not a list");
    return {json[index], name, *fault};
}

std::vector<Field> Field::elements() const {
    expect(json.isArray(), "is not a list");
    return json.map([this](const Json& element) { return Field(element, name, *fault); });
}

std::vector<Field> Field::members() const {
    expect(json.isObject(), "is not an object");
    std::vector<Field> fields;
    for (const auto& [member, value] : json.members()) fields.push_back({value, member, *fault});
    return fields;
}

bool Field::asBool(bool fallback) const {
    expect(json.isBool(), "is neither true nor false");
    return json.asBool(fallback);
}

int Field::asInt(int fallback) const {
    expect(json.isInt(), "is not a whole number");
    return json.asInt(fallback);
}

float Field::asFloat(float fallback) const {
    if (!expect(json.isNumber(), "is not a number")) return fallback;
    // Exactly 1e6 passes; 2e6 spoils the file and reads as the fallback.
    return expect(std::abs(json.asDouble()) <= kLargestNumber, "is too large") ? json.asFloat() : fallback;
}

std::string Field::asString() const {
    expect(json.isString(), "is not a text");
    return json.asString();
}

Color Field::asColor(Color fallback) const {
    const std::optional<Color> color = parseColor(json.asString());
    expect(color.has_value(), "is not a colour");
    return color.value_or(fallback);
}

Vec2 Field::asPoint(Vec2 fallback) const {
    // The fallback serves only when the list is absent or has the wrong length. An unfit element
    // reads as 0 and spoils the file.
    const auto [x, y] = asNumbers<2>({fallback.x, fallback.y});
    return {x, y};
}

Size Field::asSize() const {
    const auto [width, height] = asNumbers<2>();
    return expect(width >= 0 && height >= 0, "is negative") ? Size{width, height} : Size{};
}

void Field::reject(std::string_view complaint) const {
    // Only the first complaint is kept, for example "width is not a number".
    if (fault->empty()) fault->append(name).append(" ").append(complaint);
}

bool Field::expect(bool fits, std::string_view complaint) const {
    if (json && !fits) reject(complaint);
    // False for an absent value too, so callers can use it to choose the fallback.
    return json && fits;
}

}  // namespace peach
