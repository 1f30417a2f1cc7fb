#include "platform/io/Plist.h"

#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

/// A string that is a single space is a text like any other.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::string textOf(const pugi::xml_node& value) {
    const std::string_view type = value.name();
    return std::string(type == "true" || type == "false" ? type : value.child_value());
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view asset) {
    std::optional<std::string> text = Assets::getInstance().read(asset);
    if (!text) return std::nullopt;

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text->data(), text->size(), kParseOptions);
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        Log::malformed(asset, parsed ? "it holds no dictionary" : parsed.description());
        return std::nullopt;
    }

    Plist plist;
    for (const pugi::xml_node& key : dictionary.children("key")) {
        plist.values.emplace(key.child_value(), textOf(key.next_sibling()));
    }
    return plist;
}

std::string Plist::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return std::string(found != values.end() ? found->second : fallback);
}

float Plist::getFloat(std::string_view key, float fallback) const {
    const std::string text = getString(key);
    float number = fallback;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : fallback;
}

bool Plist::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (fallback && text != "false");
}

}  // namespace peach
