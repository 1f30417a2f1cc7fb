/*
 * Turns the numbers of effects and tunes into file paths and hands them to Audio, which does the
 * playing. The constructor preloads a chosen set of both. After that, plays, stops, pauses and
 * resumes depend on isOn and do nothing while it is off, so flipping the switch has to pause or
 * rewind the music itself.
 */
#include "foundation/sound/SoundManager.h"

#include <array>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

static_assert(kNoSound == kNoEffect);

template <class Name>
struct Run {
    Name first;
    Name last;
};

/// The numbers between these runs have no file. Later effects are loaded when they are first played.
constexpr std::array<Run<Sfx>, 5> kPreloadedEffects{{
    {Sfx::ButtonClick, Sfx::ButtonBack},
    {Sfx::CopperDrop, Sfx::CopperDrop},
    {Sfx::GoldDrop, Sfx::FruitUnpick},
    {Sfx::SkyFire, Sfx::SkyFire},
    {Sfx::IceSnow, Sfx::BossWarning},
}};
constexpr Run<MUSIC_NAME> kPreloadedMusic{MUSIC_NAME::Title, MUSIC_NAME::Shop};

std::string fileOf(Sfx effect) {
    return "engine/engine_" + std::to_string(static_cast<int>(effect)) + ".ogg";
}

std::string fileOf(MUSIC_NAME music) {
    return "music/music_" + std::to_string(static_cast<int>(music)) + ".mp3";
}

template <class Name>
void preload(Run<Name> run, void (Audio::*load)(std::string_view)) {
    // Both ends are included: ButtonClick to ButtonBack loads engine_1.ogg and engine_2.ogg. A run
    // must not span a number that has no file.
    for (int number = static_cast<int>(run.first); number <= static_cast<int>(run.last); ++number) {
        (Audio::getInstance().*load)(fileOf(static_cast<Name>(number)));
    }
}

}  // namespace

SoundManager::SoundManager() {
    for (const auto run : kPreloadedEffects) preload(run, &Audio::preloadEffect);
    preload(kPreloadedMusic, &Audio::preloadMusic);
}

SoundId SoundManager::playEngine(ENGINE_NAME name, bool /*loop*/) {
    if (!isOn) return kNoSound;
    // A draw of 1 swaps file 69 for file 70.
    if (name == Sfx::MonsterDeath && randomBelow(2) == 1) name = Sfx::MonsterDeathOther;
    return Audio::getInstance().playEffect(fileOf(name));
}

void SoundManager::stopEngine(SoundId id) {
    if (isOn) Audio::getInstance().stopEffect(id);
}

void SoundManager::pauseEffect() {
    if (isOn) Audio::getInstance().pauseEffects();
}

void SoundManager::resumeEffects() {
    if (isOn) Audio::getInstance().resumeEffects();
}

void SoundManager::playBackgroundMusic(MUSIC_NAME name, bool loop) {
    auto& audio = Audio::getInstance();
    // A tune asked for while the switch is off is not remembered, so turning the switch on later
    // does not start it.
    if (isOn && !audio.isMusicPlaying()) audio.playMusic(fileOf(name), loop);
}

void SoundManager::stopBackgroudMusic() {
    auto& audio = Audio::getInstance();
    if (isOn && audio.isMusicPlaying()) audio.stopMusic();
}

void SoundManager::setSonudOnOrOff() {
    isOn = !isOn;
    if (isOn) {
        Audio::getInstance().rewindMusic();
    } else {
        Audio::getInstance().pauseMusic();
    }
}

SoundId playSound(Sfx effect) {
    return SoundManager::getInstance().playEngine(effect);
}

}  // namespace peach
