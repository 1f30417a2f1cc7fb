/*
 * Keeps one entry per player, sorted as scores come in, so that ranks are plain positions.
 */
#include "tools/stub-server/Leaderboard.h"

#include <algorithm>

namespace peach {

void Leaderboard::submit(std::string_view player, int score) {
    // Unlisted players count as 0, so a score must be above 0 to be listed.
    if (score <= scoreOf(player)) return;
    if (lists(player)) entries.erase(find(player));
    entries.insert(std::ranges::upper_bound(entries, score, std::greater{}, &Entry::score),
                   {std::string(player), score});
}

std::vector<Leaderboard::Entry>::const_iterator Leaderboard::find(std::string_view player) const {
    return std::ranges::find(entries, player, &Entry::player);
}

}  // namespace peach
