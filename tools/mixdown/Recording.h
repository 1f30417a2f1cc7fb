#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace peach {

/// What the game's mixer plays, in a program that has no audio device. The mixer opens this in place of one, and it
/// mixes a buffer only when it is asked to, so that the recording keeps step with the frames of the game however fast
/// they run. There is one recording at a time.
class Recording {
public:
    /// Begins with the next buffer that the mixer plays.
    Recording();

    /// Whether the mixer has opened the device that this records.
    static bool isDeviceOpen();

    /// Mixes buffers until the recording is `seconds` long, as a device that plays beside the game would by then have
    /// asked for them: what the game starts in the meantime is heard from the next one on.
    void playUntil(double seconds);

    double getSeconds() const;

    /// Interleaved, as the device would have played them.
    const std::vector<std::int16_t>& getSamples() const { return samples; }

    /// The loudest sample, where 1 is full scale.
    float getPeak() const;

    /// The lowest gain that the mixer's limiter applied in each buffer.
    const std::vector<float>& getBufferGains() const { return gains; }

    /// As 16-bit PCM. False if it can't be written.
    [[nodiscard]] bool writeWav(const std::filesystem::path& file) const;

private:
    std::vector<std::int16_t> samples;  ///< interleaved
    std::vector<float> gains;
};

}  // namespace peach
