#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Limiter.h"
#include "platform/core/Owned.h"

namespace peach {

/// The audio device and the sounds that are loaded for it. A file that can't be decoded is logged and stays silent.
/// Voices are added up with room to spare, and a limiter keeps the sum from clipping. Whatever stops or pauses a voice
/// or the tune, it fades out over a few milliseconds instead of breaking off on a sample, which would click; a voice
/// that is resumed fades in alike.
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
    void stopMusic();
    void pauseMusic() { Mix_PauseMusic(); }
    bool hasMusicEnded() const { return !Mix_PlayingMusic(); }

    /// See `Limiter::takeLeastGain`.
    float takeLeastGain() { return limiter->takeLeastGain(); }

private:
    static constexpr int kChannels = 32;
    static constexpr int kAllChannels = -1;

    /// Where a voice has got to in its effect's samples, which lie interleaved as the device plays them.
    struct Voice {
        const Sint16* samples = nullptr;
        std::size_t length = 0;
        std::size_t played = 0;
        std::size_t fadedIn = 0;  ///< frames of its fade in, which is under way while this is short of a fade
    };

    /// What a voice would have played next when it was cut, to be heard while it fades out.
    struct Tail {
        const Sint16* samples;
        std::size_t frames;
        std::size_t faded = 0;
    };

    int chooseChannel(const Mix_Chunk* effect) const;
    void keepTail(int channel);
    void addTails();
    void addMusic(std::span<const Sint16> music);
    std::size_t fadeFrames() const { return fade.size(); }

    // SDL_mixer calls these four with its lock held, so that no buffer is mixed while they run.

    /// On the device's thread. A voice's samples pass through here on their way into the mix, and are added up here
    /// instead, so that what SDL_mixer mixes itself is the tune alone.
    static void SDLCALL route(int channel, void* stream, int bytes, void* mixer);
    /// On the device's thread, on each buffer that it has mixed.
    static void SDLCALL finish(void* mixer, Uint8* stream, int bytes);
    /// When a voice ends, whether it was played out, stopped or replaced, on the thread that ended it.
    static void SDLCALL voiceEnded(int channel, void* mixer);
    /// The same of the tune.
    static void SDLCALL musicEnded();

    bool open = false;
    int sides = 0;  ///< the channels of the device
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>, std::less<>> tunes;
    std::array<EffectHandle, kChannels> handles{};  ///< what each channel played last
    std::array<Uint64, kChannels> startedAt{};      ///< before which buffer
    std::atomic<Uint64> buffersMixed = 0;
    std::optional<Limiter> limiter;
    std::vector<float> sum;  ///< the buffer on its way through the limiter

    std::vector<float> fade;  ///< the gain of each frame of a fade out, from nearly 1 to nearly 0
    std::array<Voice, kChannels> voices;
    std::bitset<kChannels> goingOn;  ///< the channels whose voices play in the buffer being mixed and have more to play
    std::bitset<kChannels> wentOn;   ///< the same of the last buffer that was finished
    std::bitset<kChannels> endedSince;  ///< the channels whose voices ended since the last buffer was finished
    std::vector<Tail> tails;      ///< never more than it has room for, so that the device's thread allocates nothing
    std::vector<float> voiceSum;  ///< of the buffer being mixed

    /// The tune comes out a fade later than it is mixed, so that when it is cut, what it would have played on is there
    /// to fade out.
    std::vector<float> musicDelay;
    std::size_t musicDelayAt = 0;  ///< the frame that comes out next
    std::size_t musicFaded = 0;    ///< frames of its fade out, which is under way while this is short of a fade
    bool wasMusicHeard = false;    ///< in the last buffer
    std::atomic<bool> isHaltingMusic = false;
    std::atomic<bool> wasMusicCut = false;
};

}  // namespace peach
