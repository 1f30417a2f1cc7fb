#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace peach {

/// A read-only JSON value, or a missing one. Whatever is absent or of the wrong type reads as missing, so lookups can
/// be chained without checks: `json["monsters"][0]["row"].asInt(1)`. Every value keeps its document alive.
class Json {
public:
    class Iterator;
    using Member = std::pair<std::string_view, Json>;

    /// The missing value.
    Json() = default;

    /// The one value that `text` holds. For any other text the result is missing, and `error` says why.
    static Json parse(std::string_view text, std::string* error = nullptr);

    /// The value in an asset file. A file that is missing or malformed is logged.
    static Json load(std::string_view asset);

    /// Whether the value is there at all.
    explicit operator bool() const { return value != nullptr; }

    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isBool() const;
    bool isNumber() const;
    /// A number without a fraction that fits an `int`.
    bool isInt() const;
    /// A number without a fraction that fits 64 bits.
    bool isInt64() const;

    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    Json operator[](std::string_view name) const;
    Json operator[](std::size_t index) const;

    /// The members of an object in the order of the text. A name lives as long as the value beside it.
    std::vector<Member> members() const;

    // An array is a range of its elements; anything else is an empty range.
    std::size_t size() const;
    Iterator begin() const;
    Iterator end() const;

    /// The elements of an array, each passed through `convert`.
    template <class Convert>
    auto map(Convert convert) const {
        std::vector<std::invoke_result_t<Convert&, const Json&>> converted;
        converted.reserve(size());
        for (std::size_t index = 0; index < size(); ++index) converted.push_back(convert((*this)[index]));
        return converted;
    }

private:
    explicit Json(std::shared_ptr<const void> parsed) : value(std::move(parsed)) {}

    /// Untyped, to keep the parser's headers out of this one.
    std::shared_ptr<const void> value;
};

class Json::Iterator {
public:
    using value_type = Json;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const Json& elements, std::size_t position) : array(&elements), index(position) {}

    Json operator*() const { return (*array)[index]; }
    Iterator& operator++() {
        ++index;
        return *this;
    }
    Iterator operator++(int) { return {*array, index++}; }
    bool operator==(const Iterator&) const = default;

private:
    const Json* array = nullptr;
    std::size_t index = 0;
};

inline Json::Iterator Json::begin() const {
    return {*this, 0};
}

inline Json::Iterator Json::end() const {
    return {*this, size()};
}

}  // namespace peach
