// The input as every one of the level tables.

#include "foundation/data/GameDateManager.h"
#include "foundation/data/ReadJson.h"
#include "tools/fuzz/Fuzzer.h"

namespace peach {

void fuzz(std::string_view input) {
    startAfreshWithPack();
    for (const auto& table : std::filesystem::directory_iterator("json")) plant(table, input);

    // Loading the profile reads the campaign's levels, their bosses' summons, the talks and the timed mode's waves.
    GameDateManager::getInstance().getUserInfo();

    const ReadJson& tables = ReadJson::getInstance();
    tables.readWhackAMole();
    tables.readBowling();
    tables.readBobble();
    tables.readSokoban();
}

}  // namespace peach
