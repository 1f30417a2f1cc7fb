#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace peach {

/// Players by their best scores. Of two with the same score, the one who reached it first stands higher.
class Leaderboard {
public:
    struct Entry {
        std::string player;
        int score = 0;
    };

    void submit(std::string_view player, int score);

    bool lists(std::string_view player) const { return find(player) != entries.end(); }

    /// From 1. A player who is not listed comes right after the last.
    int rankOf(std::string_view player) const { return static_cast<int>(find(player) - entries.begin()) + 1; }
    int scoreOf(std::string_view player) const { return lists(player) ? find(player)->score : 0; }

    /// The best first.
    const std::vector<Entry>& getEntries() const { return entries; }

private:
    std::vector<Entry>::const_iterator find(std::string_view player) const;

    std::vector<Entry> entries;
};

}  // namespace peach
