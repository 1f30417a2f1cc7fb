/*
 * Measures lines of text and stamps them into a bitmap with SDL_ttf. Both jobs split a line into
 * runs, each in the main font or the fallback, so measured and stamped widths agree. Fonts are
 * opened on first use and kept by file and size until the typeface is destroyed. Without the main
 * font, sizes are estimated and nothing is stamped.
 */
#include "platform/graphics/Typeface.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/FontFile.h"
#include "platform/graphics/Surface.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

constexpr std::string_view kMainFont = "fonts/text.otf";
constexpr std::string_view kFallbackFont = "fonts/fallback.ttc";

// Clips the shape to the sheet: with `left` at -3, its first three columns are skipped. Taking the
// larger alpha keeps a neighbour's overlapping edge from being erased.
void addCoverage(Bitmap& sheet, int left, int top, const Bitmap& shape) {
    for (int y = std::max(0, top); y < std::min(sheet.getHeight(), top + shape.getHeight()); ++y) {
        for (int x = std::max(0, left); x < std::min(sheet.getWidth(), left + shape.getWidth()); ++x) {
            sheet.at(x, y).a = std::max(sheet.at(x, y).a, shape.at(x - left, y - top).a);
        }
    }
}

}  // namespace

Typeface::Typeface() {
    TTF_Init();
}

Typeface::~Typeface() {
    // Fonts must be closed before the library shuts down, and members are destroyed only after
    // this body.
    fonts.clear();
    TTF_Quit();
}

int Typeface::lineHeight(int size) {
    const TTF_Font* font = open(kMainFont, size);
    return font ? TTF_FontHeight(font) : size;
}

int Typeface::measure(std::u32string_view line, int size) {
    TTF_Font* main = open(kMainFont, size);
    // A rough guess of half the size per character: 10 characters at size 20 count as 100.
    if (!main) return static_cast<int>(line.size()) * size / 2;

    int width = 0;
    for (const Run& run : splitIntoRuns(line, *main, size)) width += run.width();
    return width;
}

void Typeface::stamp(Bitmap& sheet, int left, int top, std::u32string_view line, int size) {
    TTF_Font* main = open(kMainFont, size);
    if (!main) return;

    const int baseline = top + TTF_FontAscent(main);
    for (const Run& run : splitIntoRuns(line, *main, size)) {
        Surface shape(TTF_RenderUTF8_Blended(run.font, utf8::encode(run.text).c_str(), {255, 255, 255, 255}));
        // Runs share a baseline, not an upper edge: with ascents of 30 for the main font and 34
        // for the fallback, a fallback run starts 4 pixels above `top`.
        addCoverage(sheet, left, baseline - TTF_FontAscent(run.font), toBitmap(std::move(shape)));
        left += run.width();
    }
}

int Typeface::Run::width() const {
    int result = 0;
    TTF_SizeUTF8(font, utf8::encode(text).c_str(), &result, nullptr);
    return result;
}

TTF_Font* Typeface::open(std::string_view file, int size) {
    // The key is a view of the name, so the name must outlive the map, as the two constants do. A
    // failed font stays as a null entry, so it is neither tried nor logged again at that size.
    const auto [entry, isNew] = fonts.try_emplace({file, size});
    Font& font = entry->second;
    if (!isNew) return font.get();

    const Assets& assets = Assets::getInstance();
    font.reset(TTF_OpenFont(assets.fullPath(file).c_str(), size));
    if (font && !isWhole(file)) {
        font.reset();
    } else if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);  // lettering is scaled, so no pixel grid is worth fitting
    } else if (assets.exists(file)) {
        Log::malformed(file, TTF_GetError());
    } else {
        Log::missing("font", file);
    }
    return font.get();
}

bool Typeface::isWhole(std::string_view file) {
    auto known = wholeFiles.find(file);
    if (known == wholeFiles.end()) {
        const std::optional<std::string> fault = fontFile::findFault(Assets::getInstance().fullPath(file));
        if (fault) Log::malformed(file, *fault);
        known = wholeFiles.emplace(file, !fault).first;
    }
    return known->second;
}

std::vector<Typeface::Run> Typeface::splitIntoRuns(std::u32string_view line, TTF_Font& main, int size) {
    const auto fontFor = [&](char32_t character) {
        if (TTF_GlyphIsProvided32(&main, character)) return &main;
        TTF_Font* fallback = open(kFallbackFont, size);
        // Without a fallback the main font takes the character, though it has no glyph for it.
        return fallback ? fallback : &main;
    };

    std::vector<Run> runs;
    while (!line.empty()) {
        TTF_Font* font = fontFor(line.front());
        // The first character always matches its own font, so each round takes at least one. The
        // runs are views into `line` and must not outlive its characters.
        const auto end = std::ranges::find_if(line, [&](char32_t character) { return fontFor(character) != font; });
        runs.push_back({font, {line.begin(), end}});
        line = {end, line.end()};
    }
    return runs;
}

}  // namespace peach
