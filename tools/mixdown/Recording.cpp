/*
 * Stands in for SDL's audio device and keeps what SDL_mixer would have played. Opening the device
 * stores the mixer's callback and format; `playUntil` then calls that callback on the caller's
 * thread, and collects the samples and the limiter's gains. The length, the peak and the WAV file
 * are worked out from these samples and the stored format, so the device must have been opened
 * before there is anything to record.
 */
#include "tools/mixdown/Recording.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "platform/audio/Audio.h"

namespace peach {
namespace {

/// The one that SDL_mixer has opened, if any. Its samples are of 16 bits, as the mixer asks for.
struct Device {
    SDL_AudioSpec settings{};
    bool isOpen = false;
};

Device device;

constexpr SDL_AudioDeviceID kDeviceId = 1;

// The type of the value sets how many bytes are written, so it must match the width of the WAV
// field.
template <class T>
void writeLittleEndian(std::ostream& out, T value) {
    for (std::size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace
}  // namespace peach

// SDL_mixer opens, locks and closes its device through these, which take the place of SDL's own in this program.
// Nothing here plays on a thread of its own, so there is nothing to lock.
extern "C" {

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* /*device*/, int /*iscapture*/, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int /*allowed_changes*/) {
    SDL_AudioSpec& settings = peach::device.settings;
    settings = *desired;
    settings.silence = SDL_AUDIO_ISSIGNED(settings.format) ? 0 : 0x80;
    // In bytes: 1024 samples of 2 channels at 16 bits make 4096.
    settings.size = settings.samples * settings.channels * SDL_AUDIO_BITSIZE(settings.format) / 8;
    *obtained = settings;
    peach::device.isOpen = true;
    // SDL reports a failure to open as 0, so the number must be another.
    return peach::kDeviceId;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID /*dev*/) {
    // The settings stay, as a recording may be measured and written after the device has closed.
    peach::device.isOpen = false;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID /*dev*/, int /*pause_on*/) {}
void SDL_LockAudioDevice(SDL_AudioDeviceID /*dev*/) {}
void SDL_UnlockAudioDevice(SDL_AudioDeviceID /*dev*/) {}
}

namespace peach {

Recording::Recording() {
    // The result is dropped, so that gains from before the recording don't count towards its first
    // buffer.
    Audio::getInstance().takeLeastGain();
}

bool Recording::isDeviceOpen() {
    return device.isOpen;
}

void Recording::playUntil(double seconds) {
    const SDL_AudioSpec& settings = device.settings;
    // Rounded down to whole frames before the channels are counted: half a second of stereo at
    // 44100 Hz is 22050 frames, or 44100 values.
    const auto wanted = static_cast<std::size_t>(seconds * settings.freq) * settings.channels;
    std::vector<std::int16_t> buffer(settings.size / sizeof(std::int16_t));
    // Whole buffers are mixed, so the recording may run past the time: with 2048 values in a
    // buffer, 44100 wanted become 45056. The next call takes that surplus into account.
    while (device.isOpen && samples.size() < wanted) {
        settings.callback(settings.userdata, reinterpret_cast<Uint8*>(buffer.data()), static_cast<int>(settings.size));
        samples.insert(samples.end(), buffer.begin(), buffer.end());
        gains.push_back(Audio::getInstance().takeLeastGain());
    }
}

double Recording::getSeconds() const {
    return device.settings.freq ? static_cast<double>(samples.size()) / device.settings.channels / device.settings.freq
                                : 0;
}

float Recording::getPeak() const {
    constexpr float kFullScale = 32768;
    // An int, because the magnitude of -32768 doesn't fit in 16 bits. That sample gives a peak of
    // exactly 1.
    int loudest = 0;
    for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(sample));
    return static_cast<float>(loudest) / kFullScale;
}

bool Recording::writeWav(const std::filesystem::path& file) const {
    static_assert(std::endian::native == std::endian::little, "the samples are written as they lie");
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint32_t kFormatSize = 16;
    constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);
    const auto channels = static_cast<std::uint16_t>(device.settings.channels);
    const auto rate = static_cast<std::uint32_t>(device.settings.freq);
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleBytes);

    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The size of all that follows this field: "WAVE", the format chunk and the data chunk with
    // their 8-byte headers, so 36 bytes more than the samples.
    writeLittleEndian(out, 4 + (8 + kFormatSize) + (8 + dataSize));
    out << "WAVEfmt ";
    writeLittleEndian(out, kFormatSize);
    writeLittleEndian(out, kPcm);
    writeLittleEndian(out, channels);
    writeLittleEndian(out, rate);
    writeLittleEndian(out, rate * channels * kSampleBytes);
    // The product of two 16-bit numbers is an int, and without the cast it would take up 4 bytes
    // instead of 2.
    writeLittleEndian(out, static_cast<std::uint16_t>(channels * kSampleBytes));
    writeLittleEndian(out, static_cast<std::uint16_t>(8 * kSampleBytes));
    out << "data";
    writeLittleEndian(out, dataSize);
    out.write(reinterpret_cast<const char*>(samples.data()), dataSize);
    return out.good();
}

}  // namespace peach
