#pragma once

#include <array>
#include <chrono>
#include <string>

namespace peach {

/// What an exchange with the server needs from its surroundings.
class Tools {
public:
    Tools() = delete;

    /// The clock of the time-out. It is not the wall clock, which may be set or stand still.
    static std::chrono::steady_clock::time_point getNowTime() { return std::chrono::steady_clock::now(); }

    /// The id that every request carries, cut to the room of `m_cFormatString`. It is never empty.
    static std::string getDeviceImei();

    /// Flushes the save file.
    static void saveData();

    /// Where the device id is copied for a request: at most 1,023 bytes and the end.
    static inline std::array<char, 1024> m_cFormatString{};
};

}  // namespace peach
