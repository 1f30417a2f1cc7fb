#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"

namespace peach {

class Mixer;

/// Names one playing of an effect. It is never given out again, so a stale one stops nothing.
using EffectHandle = int;
inline constexpr EffectHandle kNoEffect = -1;

/// Effects and one tune at a time, from files in the asset folder. Until a device is open, or if there is none,
/// nothing is heard, but the state of the music is kept and missing or damaged files are logged all the same, when they
/// are preloaded or first played. A missing or damaged file stays silent.
class Audio final : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    /// The window calls this before the game launches.
    void openDevice();

    void preloadEffect(std::string_view file);

    /// Plays it once. `kNoEffect` if the file is missing or damaged.
    EffectHandle playEffect(std::string_view file);
    void stopEffect(EffectHandle effect);
    void pauseEffects();
    void resumeEffects();

    void preloadMusic(std::string_view file);

    /// Replaces the current tune.
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();

    /// Plays the current tune from its beginning, whether it was playing, paused or stopped.
    void rewindMusic();

    /// False while it is paused. Without a device a tune does not end by itself.
    bool isMusicPlaying() const;

    /// The lowest gain at which the limiter has let the mix through since the last call: 1 if it turned nothing down,
    /// and always without a device.
    float takeLeastGain();

    /// The effects and tunes started since the last call, oldest first. Only the latest few thousand are kept.
    std::vector<std::string> takePlayedFiles();

private:
    /// Checks the file once, and logs it if it is damaged.
    bool isWhole(std::string_view file);
    void record(std::string_view file);

    std::unique_ptr<Mixer> mixer;
    EffectHandle lastEffect = 0;
    std::string music;
    bool musicLoops = false;
    bool musicPlaying = false;
    std::deque<std::string> played;
    std::map<std::string, bool, std::less<>> wholeFiles;  ///< of the files checked so far
};

}  // namespace peach
