#include "platform/io/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

/// A document that converts its numbers with the standard library: RapidJSON's own conversion reads outside its
/// tables on an exponent such as that of 0.00000000000000000001e-2147483639.
class Document : public rapidjson::Document {
public:
    rapidjson::ParseResult read(std::string_view text) {
        // Iterative, so that no depth of nesting can overflow the stack.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::ParseResult result;
        auto parse = [&](auto&) { return result = rapidjson::Reader().Parse<kFlags>(input, *this); };
        Populate(parse);
        return result;
    }

    /// The reader's hook. A number beyond the range of a double reads as 0.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        const char* end = digits + length;
        std::int64_t whole = 0;
        const auto [stop, error] = std::from_chars(digits, end, whole);
        if (error == std::errc{} && stop == end) return Int64(whole);

        double number = 0;
        std::from_chars(digits, end, number);
        return Double(number);
    }
};

/// The parser's value behind a `Json`. A missing one acts as null, which is of no type that can be asked for.
const rapidjson::Value& view(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : null;
}

std::string_view textOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

}  // namespace

Json Json::parse(std::string_view text, std::string* error) {
    const auto document = std::make_shared<Document>();
    const rapidjson::ParseResult result = document->read(text);
    if (result) return Json(std::shared_ptr<const rapidjson::Value>(document));

    if (error)
        *error = "at byte " + std::to_string(result.Offset()) + ": " + rapidjson::GetParseError_En(result.Code());
    return {};
}

Json Json::load(std::string_view asset) {
    const std::optional<std::string> text = Assets::getInstance().read(asset);
    if (!text) return {};

    // The parser takes any bytes inside a text, so a garbled one would go on to a label unnoticed.
    if (const auto malformed = utf8::firstMalformed(*text)) {
        Log::malformed(asset, "at byte " + std::to_string(*malformed) + ": not UTF-8");
        return {};
    }
    std::string error;
    Json json = parse(*text, &error);
    if (!json) Log::malformed(asset, error);
    return json;
}

bool Json::isObject() const {
    return view(value).IsObject();
}

bool Json::isArray() const {
    return view(value).IsArray();
}

bool Json::isString() const {
    return view(value).IsString();
}

bool Json::isBool() const {
    return view(value).IsBool();
}

bool Json::isNumber() const {
    return view(value).IsNumber();
}

bool Json::isInt() const {
    return view(value).IsInt();
}

bool Json::isInt64() const {
    return view(value).IsInt64();
}

int Json::asInt(int fallback) const {
    return isInt() ? view(value).GetInt() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return isInt64() ? view(value).GetInt64() : fallback;
}

float Json::asFloat(float fallback) const {
    const double number = asDouble(fallback);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? view(value).GetDouble() : fallback;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? view(value).GetBool() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? textOf(view(value)) : fallback);
}

Json Json::operator[](std::string_view name) const {
    if (!isObject()) return {};
    for (const auto& member : view(value).GetObject()) {
        if (textOf(member.name) == name) return Json({value, &member.value});
    }
    return {};
}

Json Json::operator[](std::size_t index) const {
    if (index >= size()) return {};
    return Json({value, view(value).Begin() + index});
}

std::vector<Json::Member> Json::members() const {
    std::vector<Member> found;
    if (!isObject()) return found;
    for (const auto& member : view(value).GetObject()) {
        found.emplace_back(textOf(member.name), Json({value, &member.value}));
    }
    return found;
}

std::size_t Json::size() const {
    return isArray() ? view(value).Size() : 0;
}

}  // namespace peach
