/*
 * Reads the top dictionary of an XML property list into a map of texts. `load` checks the raw
 * bytes first, then parses them and pairs each key element with the element after it. Types are
 * not kept: the getters interpret the stored text when asked and return the fallback where it does
 * not fit.
 */
#include "platform/io/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

/// A string that is a single space is a text like any other.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

/// The parser takes any bytes inside a text, so a garbled one would go on to a label unnoticed.
std::optional<std::string> whyNotXmlText(std::string_view text) {
    if (const auto malformed = utf8::firstMalformed(text)) {
        return "at byte " + std::to_string(*malformed) + ": not UTF-8";
    }
    // The cast matters where `char` is signed: the bytes of a letter such as é would be negative
    // there and count as below 0x20. Tab, line feed and carriage return are the control characters
    // that XML allows.
    const auto isControl = [](char byte) {
        return static_cast<unsigned char>(byte) < 0x20 &&
               std::string_view("\t\n\r").find(byte) == std::string_view::npos;
    };
    if (const auto control = std::ranges::find_if(text, isControl); control != text.end()) {
        return "at byte " + std::to_string(control - text.begin()) + ": a control character";
    }
    return std::nullopt;
}

// A flag is an empty element, so its name is its value. Anything else gives the text inside it,
// which is empty for a missing node.
std::string textOf(const pugi::xml_node& value) {
    const std::string_view type = value.name();
    return std::string(type == "true" || type == "false" ? type : value.child_value());
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view asset) {
    std::optional<std::string> text = Assets::getInstance().read(asset);
    if (!text) return std::nullopt;
    if (const auto reason = whyNotXmlText(*text)) {
        Log::malformed(asset, *reason);
        return std::nullopt;
    }

    pugi::xml_document document;
    // Parses inside `text` itself and leaves the nodes pointing into it, so `text` must stay alive
    // and unmoved while `document` is used.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text->data(), text->size(), kParseOptions);
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        Log::malformed(asset, parsed ? "it holds no dictionary" : parsed.description());
        return std::nullopt;
    }

    Plist plist;
    for (const pugi::xml_node& key : dictionary.children("key")) {
        // `emplace` keeps the first value when a key occurs twice.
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
    // Leaves `number` at the fallback when the text does not start with a number or is out of
    // range. Only the start has to fit: "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : fallback;
}

bool Plist::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // An absent key, or a text that is neither flag, gives the fallback.
    return text == "true" || (fallback && text != "false");
}

}  // namespace peach
