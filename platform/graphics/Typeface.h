#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "platform/core/Owned.h"
#include "platform/core/Singleton.h"
#include "platform/graphics/Bitmap.h"

namespace peach {

/// The game's one typeface, in any size. Characters that it lacks come from the fallback. Lengths are in pixels.
class Typeface final : public Singleton<Typeface> {
public:
    Typeface();
    ~Typeface();

    int lineHeight(int size);
    int measure(std::u32string_view line, int size);

    /// Adds the shape of a line, whose upper left corner is given, to the coverage of `sheet`.
    void stamp(Bitmap& sheet, int left, int top, std::u32string_view line, int size);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    /// Neighbouring characters from the same font.
    struct Run {
        TTF_Font* font;
        std::u32string_view text;

        int width() const;
    };

    /// Null, and logged, if the file can't be used.
    TTF_Font* open(std::string_view file, int size);

    /// Checks the file once, and logs it if it is cut short. The library would open it all the same.
    bool isWhole(std::string_view file);
    std::vector<Run> splitIntoRuns(std::u32string_view line, TTF_Font& main, int size);

    std::map<std::pair<std::string_view, int>, Font> fonts;
    std::map<std::string_view, bool> wholeFiles;  ///< of the files checked so far
};

}  // namespace peach
