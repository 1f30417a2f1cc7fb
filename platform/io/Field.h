#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/io/Json.h"

namespace peach {

/// Reads "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

/// A value in a JSON asset that is read strictly. One that is left out reads as its default; one of the wrong type
/// does too, but spoils the file. So a reader goes on without checks, and `read` looks at the outcome once.
class Field {
public:
    /// What `reader` makes of the file's content; nothing, with the reason in the log, if the file is spoilt.
    template <class Reader>
    static auto read(std::string_view file, Reader reader) -> std::optional<std::invoke_result_t<Reader, Field>> {
        const Json json = Json::load(file);
        if (!json) return {};

        std::string fault;
        auto result = reader(Field(json, "the content", fault));
        if (fault.empty()) return result;
        Log::malformed(file, fault);
        return {};
    }

    explicit operator bool() const { return static_cast<bool>(json); }
    bool isList() const { return json.isArray(); }

    /// The member's name; an element of a list goes by the name of the list.
    std::string_view getName() const { return name; }

    Field operator[](std::string_view member) const;
    Field operator[](std::size_t index) const;
    std::vector<Field> elements() const;
    std::vector<Field> members() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString() const;
    Color asColor(Color fallback = colors::kWhite) const;
    Vec2 asPoint(Vec2 fallback = {}) const;
    Size asSize() const;

    /// A list of exactly `Count` numbers.
    template <std::size_t Count>
    std::array<float, Count> asNumbers(std::array<float, Count> fallback = {}) const {
        if (!expect(json.size() == Count, "does not have the right count of numbers")) return fallback;
        std::array<float, Count> numbers{};
        for (std::size_t index = 0; index < Count; ++index) numbers[index] = (*this)[index].asFloat();
        return numbers;
    }

    /// The meaning of one of the given words. The first is the default.
    template <class T>
    T asChoice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const std::string word = asString();
        const auto found = std::ranges::find_if(choices, [&](const auto& choice) { return choice.first == word; });
        return (expect(found != choices.end(), "is not one of the words allowed") ? found : choices.begin())->second;
    }

    /// Spoils the file. The complaint continues a sentence that begins with the field's name.
    void reject(std::string_view complaint) const;

private:
    Field(Json json, std::string_view name, std::string& fault) : json(std::move(json)), name(name), fault(&fault) {}

    /// Whether the value is there and `fits`. One that is there and does not is rejected.
    bool expect(bool fits, std::string_view complaint) const;

    Json json;
    std::string_view name;
    std::string* fault;  ///< the first one found in the file
};

}  // namespace peach
