#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>
#include <utility>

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

/// The tune is mixed at a quarter of its level, and so would a voice be that SDL_mixer mixed itself, so that their sum
/// reaches the end of its samples only where many of the loudest peaks meet: far beyond anything that the limiter would
/// have to turn down.
constexpr int kHeadroom = 4;

/// Long enough that a sound cut short ends without a click, short enough that it still ends when it is stopped.
constexpr float kFadeSeconds = 0.008f;

constexpr long kLowest = std::numeric_limits<Sint16>::min();
constexpr long kHighest = std::numeric_limits<Sint16>::max();
constexpr float kFullScale = -kLowest;

/// SDL_mixer tells of the end of the tune to a function without an argument.
Mixer* mixerOfTheTune = nullptr;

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

/// Half a cosine, which starts and ends level: a straight line would click faintly at both of its ends.
std::vector<float> fadeOut(int rate) {
    std::vector<float> gains(static_cast<std::size_t>(std::lround(kFadeSeconds * static_cast<float>(rate))));
    const auto steps = static_cast<float>(gains.size() + 1);
    for (std::size_t frame = 0; frame < gains.size(); ++frame) {
        gains[frame] = (1 + std::cos(std::numbers::pi_v<float> * static_cast<float>(frame + 1) / steps)) / 2;
    }
    return gains;
}

}  // namespace

// SDL_mixer starts SDL's audio itself.
Mixer::Mixer() : open(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open) {
        // The device may differ in its rate and channels, but not in the format of its samples.
        int rate = 0;
        Mix_QuerySpec(&rate, nullptr, &sides);
        Mix_AllocateChannels(kChannels);
        Mix_MasterVolume(MIX_MAX_VOLUME / kHeadroom);
        Mix_VolumeMusic(MIX_MAX_VOLUME / kHeadroom);
        limiter.emplace(rate, sides);
        const auto bufferSize = std::size_t{kBufferSamples} * static_cast<std::size_t>(sides);
        sum.resize(bufferSize);
        voiceSum.resize(bufferSize);
        fade = fadeOut(rate);
        tails.reserve(std::size_t{2} * kChannels);
        musicDelay.resize(fadeFrames() * static_cast<std::size_t>(sides));
        musicFaded = fadeFrames();
        mixerOfTheTune = this;
        Mix_HookMusicFinished(musicEnded);
        Mix_SetPostMix(finish, this);
    } else {
        Log::debug(std::string("Playing without sound: ") + Mix_GetError());
    }
}

Mixer::~Mixer() {
    if (open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusicFinished(nullptr);
        mixerOfTheTune = nullptr;
    }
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
    // The voice that this one takes the place of fades out as a stopped one does. Until the new one is routed, the
    // device's thread leaves the channel's voice alone.
    Mix_HaltChannel(channel);
    voices[channel] = {reinterpret_cast<const Sint16*>(effect->abuf), effect->alen / sizeof(Sint16), 0, fadeFrames()};
    handles[channel] = handle;
    startedAt[channel] = nextBuffer;
    Mix_RegisterEffect(channel, route, voiceEnded, this);
    if (Mix_PlayChannel(channel, effect, 0) < 0) Mix_UnregisterAllEffects(channel);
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

// A tune that is halted says so within the same lock as halts it, so that no buffer can be mixed in between.
void Mixer::stopMusic() {
    isHaltingMusic = true;
    Mix_HaltMusic();
    isHaltingMusic = false;
}

void SDLCALL Mixer::route(int channel, void* stream, int bytes, void* mixer) {
    auto& self = *static_cast<Mixer*>(mixer);
    const auto slot = static_cast<std::size_t>(channel);
    Voice& voice = self.voices[slot];
    const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    if (self.voiceSum.size() < samples.size()) self.voiceSum.resize(samples.size());
    // A voice that was under way and not heard in the last buffer has been resumed.
    if (voice.played > 0 && !self.wentOn[slot]) voice.fadedIn = 0;

    const auto width = static_cast<std::size_t>(self.sides);
    for (std::size_t start = 0; start < samples.size(); start += width) {
        float gain = 1 / kFullScale;
        if (voice.fadedIn < self.fadeFrames()) gain *= self.fade[self.fadeFrames() - 1 - voice.fadedIn++];
        for (std::size_t at = start; at < start + width; ++at) {
            self.voiceSum[at] += static_cast<float>(samples[at]) * gain;
        }
    }
    std::ranges::fill(samples, 0);
    voice.played += samples.size();
    if (voice.played < voice.length) self.goingOn.set(slot);
}

void SDLCALL Mixer::finish(void* mixer, Uint8* stream, int bytes) {
    auto& self = *static_cast<Mixer*>(mixer);
    const std::span samples(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    self.sum.resize(samples.size());
    if (self.voiceSum.size() < samples.size()) self.voiceSum.resize(samples.size());

    // A voice that went on in the last buffer, has not ended and was not heard in this one has been paused.
    const std::bitset<kChannels> paused = self.wentOn & ~self.goingOn & ~self.endedSince;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (paused[static_cast<std::size_t>(channel)]) self.keepTail(channel);
    }
    self.addMusic(samples);
    for (std::size_t at = 0; at < samples.size(); ++at) self.sum[at] += std::exchange(self.voiceSum[at], 0.0f);
    self.addTails();

    self.limiter->process(self.sum);
    std::ranges::transform(self.sum, samples.begin(), [](float sample) {
        return static_cast<Sint16>(std::clamp(std::lround(sample * kFullScale), kLowest, kHighest));
    });
    self.wentOn = std::exchange(self.goingOn, {});
    self.endedSince.reset();
    ++self.buffersMixed;
}

void SDLCALL Mixer::voiceEnded(int channel, void* mixer) {
    auto& self = *static_cast<Mixer*>(mixer);
    const auto slot = static_cast<std::size_t>(channel);
    self.endedSince.set(slot);
    // The channel went on in the last buffer, but a voice that has taken the place of that one is heard only once it
    // has played.
    if (self.wentOn[slot] && self.voices[slot].played > 0) self.keepTail(channel);
}

void SDLCALL Mixer::musicEnded() {
    if (mixerOfTheTune && mixerOfTheTune->isHaltingMusic) mixerOfTheTune->wasMusicCut = true;
}

/// Of the voice on the channel, if it has more to play.
void Mixer::keepTail(int channel) {
    const Voice& voice = voices[channel];
    const auto width = static_cast<std::size_t>(sides);
    const std::size_t framesLeft = (voice.length - std::min(voice.played, voice.length)) / width;
    if (framesLeft > 0 && tails.size() < tails.capacity()) {
        tails.push_back({voice.samples + voice.played, std::min(framesLeft, fadeFrames())});
    }
}

void Mixer::addTails() {
    const auto width = static_cast<std::size_t>(sides);
    const std::size_t bufferFrames = sum.size() / width;
    for (Tail& tail : tails) {
        const std::size_t frames = std::min(tail.frames - tail.faded, bufferFrames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float gain = fade[tail.faded + frame] / kFullScale;
            for (std::size_t side = 0; side < width; ++side) {
                sum[frame * width + side] += static_cast<float>(tail.samples[frame * width + side]) * gain;
            }
        }
        tail.samples += frames * width;
        tail.faded += frames;
    }
    std::erase_if(tails, [](const Tail& tail) { return tail.faded == tail.frames; });
}

/// What SDL_mixer has mixed, through the delay, and faded out at the first of it if the tune was cut or paused.
void Mixer::addMusic(std::span<const Sint16> music) {
    // The tune only gets its headroom back: the pack is as loud as the game should be.
    constexpr float kMusicGain = kHeadroom / kFullScale;
    const bool isPaused = Mix_PausedMusic() != 0;
    if (wasMusicCut.exchange(false) || (wasMusicHeard && isPaused)) musicFaded = 0;
    wasMusicHeard = Mix_PlayingMusic() && !isPaused;

    const auto width = static_cast<std::size_t>(sides);
    for (std::size_t start = 0; start < music.size(); start += width) {
        const float gain = musicFaded < fadeFrames() ? fade[musicFaded++] : 1;
        const std::span delayed = std::span(musicDelay).subspan(musicDelayAt * width, width);
        for (std::size_t side = 0; side < width; ++side) {
            sum[start + side] = delayed[side] * gain;
            delayed[side] = static_cast<float>(music[start + side]) * kMusicGain;
        }
        musicDelayAt = (musicDelayAt + 1) % fadeFrames();
    }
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
