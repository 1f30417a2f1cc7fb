/*
 * Converts between UTF-8 and code points, and judges which characters of a text show. All reading
 * of bytes rests on `firstCharacter`, which yields one well-formed character or nothing. Its
 * callers then step on by the length of that character; after a failure `decode` and `printable`
 * skip a single byte, while `firstMalformed` stops. The range checks sort code points for two
 * purposes: `printable` leaves characters out by them, and `isBlank` asks whether anything visible
 * remains.
 */
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <utility>

namespace peach::utf8 {
namespace {

constexpr int kLongest = 4;
constexpr int kBitsPerTrailingByte = 6;
constexpr unsigned kTrailingMark = 0x80;
constexpr unsigned kTrailingBits = 0x3f;

// The length of the shortest encoding, the only one that `firstCharacter` accepts. It counts for
// any code, valid or not.
int lengthOf(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool isCharacter(char32_t code) {
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code <= 0x10ffff && !isSurrogate;
}

// Reads the character at the start of `bytes`, which must not be empty. The number of leading one
// bits in the first byte is the length of the character: 0xe2 is 11100010, so three bytes belong
// together.
std::optional<char32_t> firstCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a trailing byte, which can't begin a character. The size check
    // catches a character that is cut off at the end of the text.
    if (length == 1 || length > kLongest || std::ssize(bytes) < length) return {};

    // The mask strips the length mark, and each trailing byte then adds six bits. For e2 82 ac the
    // lead leaves 0x2, the next byte makes it 0x82 and the last 0x20ac.
    char32_t code = lead & (0x7fu >> length);
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return {};
        code = code << kBitsPerTrailingByte | (byte & kTrailingBits);
    }
    // The length must be the shortest that holds the code: c0 80 would give 0 in two bytes where
    // one is enough, so it is refused.
    if (!isCharacter(code) || lengthOf(code) != length) return {};
    return code;
}

bool isIn(char32_t code, std::span<const std::pair<char32_t, char32_t>> ranges) {
    return std::ranges::any_of(ranges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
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
    return isIn(code, kRanges);
}

/// The codes that Unicode sets aside never to be characters, in the middle of the Arabic forms and at the end of every
/// plane, and the tags, which show nothing.
bool isUnused(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kTags{0xe0000, 0xe007f};
    // The mask ignores the lowest bit and the plane, so one comparison finds the last two codes of
    // every plane: 0xfffe and 0xffff as well as 0x1fffe and 0x1ffff.
    const bool isNoncharacter = (code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe;
    return isNoncharacter || (code >= kTags.first && code <= kTags.second);
}

/// The selectors that choose how the character before them is drawn.
bool isVariationSelector(char32_t code) {
    constexpr std::array<std::pair<char32_t, char32_t>, 2> kRanges{{{0xfe00, 0xfe0f}, {0xe0100, 0xe01ef}}};
    return isIn(code, kRanges);
}

/// The spaces, and the fillers and marks that take room or join but draw nothing.
bool showsNothing(char32_t code) {
    constexpr std::array<std::pair<char32_t, char32_t>, 18> kRanges{{{0x09, 0x0d},
                                                                     {0x20, 0x20},
                                                                     {0x85, 0x85},
                                                                     {0xa0, 0xa0},
                                                                     {0x34f, 0x34f},
                                                                     {0x115f, 0x1160},
                                                                     {0x1680, 0x1680},
                                                                     {0x17b4, 0x17b5},
                                                                     {0x180b, 0x180f},
                                                                     {0x2000, 0x200d},
                                                                     {0x2028, 0x202f},
                                                                     {0x205f, 0x206f},
                                                                     {0x2800, 0x2800},
                                                                     {0x3000, 0x3000},
                                                                     {0x3164, 0x3164},
                                                                     {0xfeff, 0xfeff},
                                                                     {0xffa0, 0xffa0},
                                                                     {0x1d173, 0x1d17a}}};
    // Control characters outside the ranges, such as 0x01, count as showing something here,
    // although `printable` drops them.
    return isIn(code, kRanges) || isVariationSelector(code) || isUnused(code);
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        const auto character = firstCharacter(bytes);
        characters += character.value_or(kReplacement);
        // Stepping a single byte past a failure loses no good character behind it: e2 82 41
        // becomes two replacements and then an A.
        bytes.remove_prefix(character ? lengthOf(*character) : 1);
    }
    return characters;
}

std::string printable(std::string_view bytes, std::size_t longest) {
    std::string kept;
    // A variation selector varies the character before it, so one after nothing that shows is stray.
    bool mayVary = false;
    // The limit counts characters that are kept, not bytes, so what is left out uses none of it.
    for (std::size_t characters = 0; !bytes.empty() && characters < longest;) {
        const auto character = firstCharacter(bytes);
        const int length = character ? lengthOf(*character) : 1;
        const bool isStray = character && isVariationSelector(*character) && !mayVary;
        if (character && !isControl(*character) && !isInvisibleFormat(*character) && !isUnused(*character) &&
            !isStray) {
            kept += bytes.substr(0, length);
            ++characters;
            // Only a kept character changes this. A selector therefore still belongs to its letter
            // when a dropped character stood between them, and a second selector in a row is
            // stray, since the first shows nothing.
            mayVary = !showsNothing(*character);
        }
        bytes.remove_prefix(length);
    }
    return kept;
}

bool isBlank(std::string_view bytes) {
    // A malformed byte decodes to `kReplacement`, which is in none of the ranges, so a text with
    // one is not blank.
    return std::ranges::all_of(decode(bytes), showsNothing);
}

std::optional<std::size_t> firstMalformed(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto character = firstCharacter(bytes.substr(at));
        if (!character) return at;
        at += lengthOf(*character);
    }
    return std::nullopt;
}

// Doesn't check the codes: a surrogate comes out as three bytes that `decode` turns into
// replacements.
std::string encode(std::u32string_view characters) {
    constexpr std::array<unsigned, kLongest> kLeadMarks{0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t character : characters) {
        int trailing = lengthOf(character) - 1;
        // The number of trailing bytes picks the mark, and the lead takes the bits above theirs.
        // For 0x20ac that is 0xe0 with 0x2, and the loop below adds 82 and ac, the highest bits
        // first.
        bytes += static_cast<char>(kLeadMarks[trailing] | character >> (trailing * kBitsPerTrailingByte));
        while (trailing-- > 0) {
            bytes +=
                static_cast<char>(kTrailingMark | (character >> (trailing * kBitsPerTrailingByte) & kTrailingBits));
        }
    }
    return bytes;
}

}  // namespace peach::utf8
