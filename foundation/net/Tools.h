#pragma once

#include <chrono>
#include <string>

namespace peach {

/// What an exchange with the server needs from its surroundings.
class Tools {
public:
    Tools() = delete;

    /// The clock of the time-out. It is not the wall clock, which may be set or stand still.
    static std::chrono::steady_clock::time_point getNowTime() { return std::chrono::steady_clock::now(); }

    /// The id that every request carries. It is never empty.
    static std::string getDeviceImei();

    /// Flushes the save file.
    static void saveData();
};

}  // namespace peach
