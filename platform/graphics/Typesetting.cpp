/*
 * Cleans a text, breaks it into lines and shortens lines, knowing widths only through the `Fits`
 * test it is given. `wrap` splits at line feeds and hands each paragraph to `wrapParagraph`, which
 * takes off one line at a time. Wrapping and abridging share `longestFit`, which relies on every
 * shorter start of a fitting text fitting too.
 */
#include "platform/graphics/Typesetting.h"

#include <algorithm>
#include <ranges>

#include "platform/core/Utf8.h"

namespace peach::typesetting {
namespace {

/// More than fills the screen. It bounds the work that a text from outside can cause.
constexpr std::size_t kMostBytes = 4096;

constexpr char32_t kFirstIdeograph = U'\u2E80';
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverStartsALine = U",.!?:;)，。、！？：；）」』";

bool canBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return true;
    // Comes before the last rule, so a closing mark stays with the ideograph, or even the space,
    // before it.
    if (kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text) {
    // With nothing but spaces the search gives `npos`, and adding 1 wraps it to 0: an empty
    // result.
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// The length of the longest start of `text` that fits. The search gallops, so a long text costs no more than a line.
std::size_t longestFit(std::u32string_view text, const Fits& fits) {
    std::size_t bound = 1;
    while (bound <= text.size() && fits(text.substr(0, bound))) bound *= 2;

    // `bound / 2` is known to fit, or is 0. If 11 of 100 characters fit, the bound stops at 16,
    // lengths 9 to 15 are searched, 12 is the first too long, and 8 + 3 gives 11.
    const auto lengths = std::views::iota(bound / 2 + 1, std::min(bound, text.size() + 1));
    const auto tooLong =
        std::ranges::partition_point(lengths, [&](auto length) { return fits(text.substr(0, length)); });
    return bound / 2 + static_cast<std::size_t>(tooLong - lengths.begin());
}

/// At least one character, however narrow the line.
std::size_t firstLineLength(std::u32string_view text, const Fits& fits) {
    const std::size_t longest = std::max<std::size_t>(longestFit(text, fits), 1);
    if (longest >= text.size()) return text.size();
    // Steps back to the last allowed break. If 8 characters of "hello world" fit, the line ends
    // after 6, with the space. A word with no break is cut at `longest`.
    for (std::size_t length = longest; length > 0; --length) {
        if (canBreakBetween(text[length - 1], text[length])) return length;
    }
    return longest;
}

void wrapParagraph(std::u32string_view text, const Fits& fits, std::vector<std::u32string>& lines) {
    if (fits(text)) {
        lines.emplace_back(text);
        return;
    }
    while (!text.empty()) {
        const std::size_t length = firstLineLength(text, fits);
        lines.emplace_back(withoutTrailingSpaces(text.substr(0, length)));
        // Spaces at the break belong to neither line. If only spaces remain, `npos` is limited to
        // the size and the loop ends.
        text.remove_prefix(std::min(text.find_first_not_of(U' ', length), text.size()));
    }
}

}  // namespace

std::u32string printable(std::string_view bytes) {
    std::u32string text = utf8::decode(bytes.substr(0, kMostBytes));
    // Tabs must become spaces first, or the next step would erase them with the other control
    // characters.
    std::ranges::replace(text, U'\t', U' ');
    std::erase_if(text, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return text;
}

std::vector<std::u32string> wrap(std::u32string_view text, const Fits& fits) {
    std::vector<std::u32string> lines;
    // "a\n\nb" gives three paragraphs, the middle one empty; an empty text gives no lines at all.
    for (const auto paragraph : std::views::split(text, U'\n')) {
        wrapParagraph({paragraph.begin(), paragraph.end()}, fits, lines);
    }
    return lines;
}

std::u32string abridge(std::u32string_view line, const Fits& fits) {
    if (fits(line)) return std::u32string(line);
    const auto abridged = [](std::u32string_view start) {
        return std::u32string(withoutTrailingSpaces(start)) + kEllipsis;
    };
    // Each start is tested with its ellipsis attached. If none fits, the ellipsis is returned
    // alone.
    return abridged(line.substr(0, longestFit(line, [&](auto start) { return fits(abridged(start)); })));
}

}  // namespace peach::typesetting
