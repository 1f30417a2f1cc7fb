#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

namespace peach::utf8 {
namespace {

constexpr int kLongest = 4;
constexpr int kBitsPerTrailingByte = 6;
constexpr unsigned kTrailingMark = 0x80;
constexpr unsigned kTrailingBits = 0x3f;

int lengthOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool isCharacter(char32_t code) {
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code <= 0x10ffff && !isSurrogate;
}

std::optional<char32_t> firstCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > kLongest || std::ssize(bytes) < length) return {};

    char32_t code = lead & (0x7fu >> length);
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return {};
        code = code << kBitsPerTrailingByte | (byte & kTrailingBits);
    }
    if (!isCharacter(code) || lengthOf(code) != length) return {};
    return code;
}

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
}

/// The line breaks beyond the control characters, and the marks that show nothing themselves but turn the text about
/// them round or hide a character in it. The joiners stay, since some scripts and emoji need them.
bool isInvisibleFormat(char32_t code) {
    constexpr std::array<std::pair<char32_t, char32_t>, 9> kRanges{{{0xad, 0xad},
                                                                    {0x61c, 0x61c},
                                                                    {0x180e, 0x180e},
                                                                    {0x200b, 0x200b},
                                                                    {0x200e, 0x200f},
                                                                    {0x2028, 0x202e},
                                                                    {0x2060, 0x2064},
                                                                    {0x2066, 0x2069},
                                                                    {0xfeff, 0xfeff}}};
    return std::ranges::any_of(kRanges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        const auto character = firstCharacter(bytes);
        characters += character.value_or(kReplacement);
        bytes.remove_prefix(character ? lengthOf(*character) : 1);
    }
    return characters;
}

std::string printable(std::string_view bytes, std::size_t longest) {
    std::string kept;
    for (std::size_t characters = 0; !bytes.empty() && characters < longest;) {
        const auto character = firstCharacter(bytes);
        const int length = character ? lengthOf(*character) : 1;
        if (character && !isControl(*character) && !isInvisibleFormat(*character)) {
            kept += bytes.substr(0, length);
            ++characters;
        }
        bytes.remove_prefix(length);
    }
    return kept;
}

std::optional<std::size_t> firstMalformed(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto character = firstCharacter(bytes.substr(at));
        if (!character) return at;
        at += lengthOf(*character);
    }
    return std::nullopt;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<unsigned, kLongest> kLeadMarks{0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t character : characters) {
        int trailing = lengthOf(character) - 1;
        bytes += static_cast<char>(kLeadMarks[trailing] | character >> (trailing * kBitsPerTrailingByte));
        while (trailing-- > 0) {
            bytes +=
                static_cast<char>(kTrailingMark | (character >> (trailing * kBitsPerTrailingByte) & kTrailingBits));
        }
    }
    return bytes;
}

}  // namespace peach::utf8
