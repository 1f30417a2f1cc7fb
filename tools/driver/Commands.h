#pragma once

#include <string>
#include <string_view>

#include "tools/driver/Driver.h"

namespace peach {

enum class Strictness {
    Lenient,
    Strict,  ///< a command fails if an asset was found missing or malformed while it ran
};

/// Carries out one line of the driver's text protocol and returns the answer, which is one line of JSON.
std::string runCommand(Driver& driver, std::string_view line, Strictness strictness);

}  // namespace peach
