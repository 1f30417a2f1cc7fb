#include "platform/audio/Mixer.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include <SDL.h>

#include "platform/audio/Mp3Frames.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Files.h"

namespace peach {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// A burst that hits a crowd starts one effect many times at once, which would only distort.
constexpr int kMostVoicesOfOneEffect = 3;

/// Voices of one effect begun within a buffer's time of each other may start on the same sample, and then they only
/// add up to a louder copy that clips. In milliseconds.
constexpr Uint64 kSameStart = 1000 * kBufferSamples / kSampleRate + 1;

auto* loadOnce(auto& cache, std::string_view file, auto load) {
    auto found = cache.find(file);
    if (found == cache.end()) {
        found = cache.emplace(file, load(Assets::getInstance().fullPath(file).c_str())).first;
        if (!found->second) Log::malformed(file, Mix_GetError());
    }
    return found->second.get();
}

/// SDL_mixer plays an MP3 that is cut short or garbled as far as it can, as if it were whole.
Mix_Music* loadTune(const char* path) {
    const auto bytes = std::string_view(path).ends_with(".mp3") ? readFile(path) : std::nullopt;
    if (const auto fault = bytes ? mp3::findFault(*bytes) : std::nullopt) {
        Mix_SetError("%s", fault->c_str());
        return nullptr;
    }
    return Mix_LoadMUS(path);
}

/// Whether the channel holds a voice of the effect, paused or not.
bool plays(int channel, const Mix_Chunk* effect) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == effect;
}

}  // namespace

// SDL_mixer starts SDL's audio itself.
Mixer::Mixer() : open(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::debug(std::string("Playing without sound: ") + Mix_GetError());
    }
}

Mixer::~Mixer() {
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
    const Uint64 now = SDL_GetTicks64();
    // A paused voice goes on only when it is resumed, so it does not start with this one.
    const auto startsWithIt = [&](int channel) {
        return plays(channel, effect) && !Mix_Paused(channel) && now - startedAt[channel] < kSameStart;
    };
    if (std::ranges::any_of(std::views::iota(0, kChannels), startsWithIt)) return;

    const int channel = chooseChannel(effect);
    handles[channel] = handle;
    startedAt[channel] = now;
    Mix_PlayChannel(channel, effect, 0);
}

void Mixer::stopEffect(EffectHandle handle) {
    const auto found = std::ranges::find(handles, handle);
    if (found != handles.end()) Mix_HaltChannel(static_cast<int>(found - handles.begin()));
}

Mix_Music* Mixer::loadMusic(std::string_view file) {
    return loadOnce(tunes, file, loadTune);
}

void Mixer::playMusic(std::string_view file, bool loop) {
    constexpr int kForever = -1;
    stopMusic();
    if (Mix_Music* tune = loadMusic(file)) Mix_PlayMusic(tune, loop ? kForever : 1);
    Mix_ResumeMusic();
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
