#pragma once

#include <filesystem>
#include <string_view>

// What the fuzzers share. Each is a program of its own, which `tools/fuzz/run` starts in a scratch copy of the pack.

namespace peach {

/// Gives one input to the reader under test, and uses what comes of it as the game would.
void fuzz(std::string_view input);

/// Makes the input the contents of a file in the scratch folder.
void plant(const std::filesystem::path& file, std::string_view input);

/// Forgets all that earlier inputs have left, and silences the log.
void startAfresh();

/// As `startAfresh`, with the scratch folder as the pack.
void startAfreshWithPack();

/// Ends the fuzzer with a finding, unless the condition holds.
void expect(bool condition, std::string_view rule);

}  // namespace peach
