#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace peach {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// A burst that hits a crowd starts one effect many times at once, which would only distort.
constexpr int kMostVoicesOfOneEffect = 3;

/// Voices and the tune are added up at a quarter of their level, so that the sum reaches the end of its samples only
/// where many of the loudest peaks meet: far beyond anything that the limiter would have to turn down.
constexpr int kHeadroom = 4;

constexpr long kLowest = std::numeric_limits<Sint16>::min();
constexpr long kHighest = std::numeric_limits<Sint16>::max();
constexpr float kFullScale = -kLowest;

auto* loadOnce(auto& cache, std::string_view file, auto load) {
    auto found = cache.find(file);
    if (found == cache.end()) {
        found = cache.emplace(file, load(Assets::getInstance().fullPath(file).c_str())).first;
        if (!found->second) Log::malformed(file, Mix_GetError());
    }
    return found->second.get();
}

/// Whether the channel holds a voice of the effect, paused or not.
bool plays(int channel, const Mix_Chunk* effect) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == effect;
}

}  // namespace

// SDL_mixer starts SDL's audio itself.
Mixer::Mixer() : open(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open) {
        // The device may differ in its rate and channels, but not in the format of its samples.
        int rate = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, nullptr, &channels);
        Mix_AllocateChannels(kChannels);
        Mix_MasterVolume(MIX_MAX_VOLUME / kHeadroom);
        Mix_VolumeMusic(MIX_MAX_VOLUME / kHeadroom);
        limiter.emplace(rate, channels);
        sum.resize(std::size_t{kBufferSamples} * static_cast<std::size_t>(channels));
        Mix_SetPostMix(finish, this);
    } else {
        Log::debug(std::string("Playing without sound: ") + Mix_GetError());
    }
}

Mixer::~Mixer() {
    if (open) Mix_SetPostMix(nullptr, nullptr);
    effects.clear();
    tunes.clear();
    if (open) Mix_CloseAudio();
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::loadEffect(std::string_view file) {
    return loadOnce(effects, file, [](const char* path) { return Mix_LoadWAV(path); });
}

void Mixer::playEffect(std::string_view file, EffectHandle handle) {
    Mix_Chunk* effect = loadEffect(file);
    if (!effect) return;
    // Voices begun before the same buffer start on the same sample, and add up to no more than a louder copy. A paused
    // voice goes on only when it is resumed, so it does not start with this one.
    const Uint64 nextBuffer = buffersMixed;
    const auto startsWithIt = [&](int channel) {
        return plays(channel, effect) && !Mix_Paused(channel) && startedAt[channel] == nextBuffer;
    };
    if (std::ranges::any_of(std::views::iota(0, kChannels), startsWithIt)) return;

    const int channel = chooseChannel(effect);
    handles[channel] = handle;
    startedAt[channel] = nextBuffer;
    Mix_PlayChannel(channel, effect, 0);
}

void Mixer::stopEffect(EffectHandle handle) {
    const auto found = std::ranges::find(handles, handle);
    if (found != handles.end()) Mix_HaltChannel(static_cast<int>(found - handles.begin()));
}

Mix_Music* Mixer::loadMusic(std::string_view file) {
    return loadOnce(tunes, file, Mix_LoadMUS);
}

void Mixer::playMusic(std::string_view file, bool loop) {
    constexpr int kForever = -1;
    stopMusic();
    if (Mix_Music* tune = loadMusic(file)) Mix_PlayMusic(tune, loop ? kForever : 1);
    Mix_ResumeMusic();
}

void SDLCALL Mixer::finish(void* mixer, Uint8* stream, int bytes) {
    // The pack is as loud as the game should be, so the sum only gets its headroom back.
    constexpr float kOutputGain = kHeadroom;
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span samples(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    self.sum.resize(samples.size());
    std::ranges::transform(samples, self.sum.begin(),
                           [](Sint16 sample) { return sample * (kOutputGain / kFullScale); });
    self.limiter->process(self.sum);
    std::ranges::transform(self.sum, samples.begin(), [](float sample) {
        return static_cast<Sint16>(std::clamp(std::lround(sample * kFullScale), kLowest, kHighest));
    });
    ++self.buffersMixed;
}

/// An idle channel, or else the one whose effect began first.
int Mixer::chooseChannel(const Mix_Chunk* effect) const {
    constexpr auto channels = std::views::iota(0, kChannels);
    const auto playsIt = [effect](int channel) { return plays(channel, effect); };
    const bool isCrowded = std::ranges::count_if(channels, playsIt) >= kMostVoicesOfOneEffect;
    return std::ranges::min(channels, {}, [&](int channel) {
        const bool isSpared = isCrowded ? !playsIt(channel) : Mix_Playing(channel) != 0;
        return std::pair(isSpared, handles[channel]);
    });
}

}  // namespace peach
