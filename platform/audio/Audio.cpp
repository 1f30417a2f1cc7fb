/*
 * Takes requests for sounds, turns away files that are absent or faulty, and hands the rest to the
 * mixer. Handles, the record of plays and the tune's state are updated before the mixer is looked
 * for, so they go on without one. A tune starts only in `rewindMusic`, which `playMusic` calls
 * once it has stored the name and loop flag.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Frames.h"
#include "platform/audio/OggPages.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Files.h"

namespace peach {
namespace {

constexpr std::size_t kLongestRecord = 4096;

bool isPresent(std::string_view file) {
    const bool exists = Assets::getInstance().exists(file);
    if (!exists) Log::missing("sound", file);
    return exists;
}

/// Why the file would not play as it was made. A decoder skips what it cannot read, and so plays a sound that is cut
/// short or garbled as if it were whole.
std::optional<std::string> findFault(std::string_view file) {
    const std::optional<std::string> bytes = readFile(Assets::getInstance().fullPath(file));
    if (!bytes) return "it can't be read";
    if (file.ends_with(".ogg")) return ogg::findFault(*bytes);
    if (file.ends_with(".mp3")) return mp3::findFault(*bytes);
    // Other formats are only checked for being readable.
    return {};
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (!mixer) mixer = std::make_unique<Mixer>();
    // A mixer that failed to open is dropped, so elsewhere a non-null one has a device, and a
    // later call tries again.
    if (!mixer->isOpen()) mixer.reset();
}

void Audio::preloadEffect(std::string_view file) {
    if (isPresent(file) && isWhole(file) && mixer) mixer->loadEffect(file);
}

EffectHandle Audio::playEffect(std::string_view file) {
    // The order matters: `isWhole` would remember an absent file as faulty and keep it silent even
    // once it exists.
    if (!isPresent(file) || !isWhole(file)) return kNoEffect;
    record(file);
    // Grows with each start, which lets the mixer take the lowest handle for the oldest voice.
    ++lastEffect;
    if (mixer) mixer->playEffect(file, lastEffect);
    return lastEffect;
}

void Audio::stopEffect(EffectHandle effect) {
    if (mixer) mixer->stopEffect(effect);
}

void Audio::pauseEffects() {
    if (mixer) mixer->pauseEffects();
}

void Audio::resumeEffects() {
    if (mixer) mixer->resumeEffects();
}

void Audio::preloadMusic(std::string_view file) {
    if (isPresent(file) && isWhole(file) && mixer) mixer->loadMusic(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    music = file;
    musicLoops = loop;
    rewindMusic();
}

void Audio::stopMusic() {
    musicPlaying = false;
    if (mixer) mixer->stopMusic();
}

void Audio::pauseMusic() {
    musicPlaying = false;
    if (mixer) mixer->pauseMusic();
}

void Audio::rewindMusic() {
    // Clears `musicPlaying` first, so that a tune turned away below counts as stopped.
    stopMusic();
    if (music.empty() || !isPresent(music) || !isWhole(music)) return;
    record(music);
    musicPlaying = true;
    if (mixer) mixer->playMusic(music, musicLoops);
}

bool Audio::isMusicPlaying() const {
    return musicPlaying && !(mixer && mixer->hasMusicEnded());
}

float Audio::takeLeastGain() {
    return mixer ? mixer->takeLeastGain() : 1;
}

std::vector<std::string> Audio::takePlayedFiles() {
    std::vector<std::string> files(played.begin(), played.end());
    played.clear();
    return files;
}

bool Audio::isWhole(std::string_view file) {
    auto known = wholeFiles.find(file);
    if (known == wholeFiles.end()) {
        const std::optional<std::string> fault = findFault(file);
        if (fault) Log::malformed(file, *fault);
        // Kept as long as this object lives, so a file that changes later is not checked again.
        known = wholeFiles.emplace(file, !fault).first;
    }
    return known->second;
}

void Audio::record(std::string_view file) {
    if (played.size() == kLongestRecord) played.pop_front();
    played.emplace_back(file);
}

}  // namespace peach
