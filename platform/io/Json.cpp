#include "platform/io/Json.h"

#include <cmath>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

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
    const auto document = std::make_shared<rapidjson::Document>();
    // Iterative, so that no depth of nesting can overflow the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!document->HasParseError()) return Json(std::shared_ptr<const rapidjson::Value>(document));

    if (error) {
        *error = "at byte " + std::to_string(document->GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(document->GetParseError());
    }
    return {};
}

Json Json::load(std::string_view asset) {
    const std::optional<std::string> text = Assets::getInstance().read(asset);
    if (!text) return {};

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

int Json::asInt(int fallback) const {
    return isInt() ? view(value).GetInt() : fallback;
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
