#pragma once

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Limiter.h"
#include "platform/core/Owned.h"

namespace peach {

/// The audio device and the sounds that are loaded for it. A file that can't be decoded is logged and stays silent.
/// Voices are added up with room to spare, and a limiter keeps the sum from clipping.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// If it is not, nothing else may be called.
    bool isOpen() const { return open; }

    Mix_Chunk* loadEffect(std::string_view file);
    void playEffect(std::string_view file, EffectHandle handle);
    void stopEffect(EffectHandle handle);
    void pauseEffects() { Mix_Pause(kAllChannels); }
    void resumeEffects() { Mix_Resume(kAllChannels); }

    Mix_Music* loadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic() { Mix_HaltMusic(); }
    void pauseMusic() { Mix_PauseMusic(); }
    bool hasMusicEnded() const { return !Mix_PlayingMusic(); }

    /// See `Limiter::takeLeastGain`.
    float takeLeastGain() { return limiter->takeLeastGain(); }

private:
    static constexpr int kChannels = 32;
    static constexpr int kAllChannels = -1;

    int chooseChannel(const Mix_Chunk* effect) const;

    /// Runs on the device's thread, on each buffer that it has mixed.
    static void SDLCALL finish(void* mixer, Uint8* stream, int bytes);

    bool open = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>, std::less<>> tunes;
    std::array<EffectHandle, kChannels> handles{};  ///< what each channel played last
    std::array<Uint64, kChannels> startedAt{};      ///< before which buffer
    std::atomic<Uint64> buffersMixed = 0;
    std::optional<Limiter> limiter;
    std::vector<float> sum;  ///< the buffer on its way through the limiter
};

}  // namespace peach
