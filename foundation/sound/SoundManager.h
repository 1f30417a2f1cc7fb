#pragma once

#include "foundation/sound/Sounds.h"
#include "platform/core/Singleton.h"

namespace peach {

/// A playing effect, by which it can be cut short.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// Plays the game's effects and tunes behind the player's sound switch, which is on at every start.
class SoundManager final : public Singleton<SoundManager> {
public:
    SoundManager();

    /// Plays an effect once; gives kNoSound while the switch is off. Effects never loop, whatever is asked.
    SoundId playEngine(ENGINE_NAME name, bool loop = false);
    /// Does nothing for kNoSound or for an effect that has ended.
    void stopEngine(SoundId id);
    void pauseEffect();
    void resumeEffects();

    /// Ignored while any tune plays: a screen that wants another one stops the music first.
    void playBackgroundMusic(MUSIC_NAME name, bool loop = true);
    void stopBackgroudMusic();

    /// Flips the switch. Off pauses the music; on starts it again from its beginning.
    void setSonudOnOrOff();
    bool getSoundOnOrOff() const { return isOn; }

private:
    bool isOn = true;
};

/// Shorthand for SoundManager::playEngine.
SoundId playSound(Sfx effect);

}  // namespace peach
