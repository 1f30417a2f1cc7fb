#include "tools/driver/Arguments.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace peach {
namespace {

constexpr std::string_view kBlanks = " \t";

/// As seconds this is more than a hundred days, whose frames can still be counted in an `int`.
constexpr float kLargestNumber = 1e7f;

void skipBlanks(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
}

std::optional<float> toNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error == std::errc() && end == word.end() && std::abs(number) <= kLargestNumber) return number;
    return {};
}

bool fits(std::string_view value, std::string_view parameter) {
    if (parameter.starts_with('[')) return value.empty() || fits(value, parameter.substr(1, parameter.size() - 2));
    if (parameter == "X" || parameter == "Y") return toNumber(value).has_value();
    if (parameter == "SECONDS") return toNumber(value) >= 0;
    return !value.empty() || parameter == "VALUE";
}

}  // namespace

std::string_view takeWord(std::string_view& line) {
    skipBlanks(line);
    const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
    line.remove_prefix(word.size());
    skipBlanks(line);
    return word;
}

std::optional<Arguments> Arguments::parse(std::string_view line, std::string_view parameters) {
    Arguments arguments;
    while (!parameters.empty()) {
        const std::string_view parameter = takeWord(parameters);
        const bool takesRest = parameter == "TEXT" || parameter == "VALUE" || parameter == "FILE";
        const std::string_view value = takesRest ? std::exchange(line, "") : takeWord(line);
        if (!fits(value, parameter)) return {};
        arguments.values.push_back(value);
    }
    if (!line.empty()) return {};
    return arguments;
}

float Arguments::number(std::size_t index, float fallback) const {
    return toNumber(values[index]).value_or(fallback);
}

}  // namespace peach
