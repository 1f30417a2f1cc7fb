#pragma once

#include "battle/launcher/BaseGun.h"

namespace peach {

class GunLayer;

/// The battle's launcher. Monsters can spatter it with mud or tie it up, and the monkey can enrage it.
class Gun final : public BaseGun {
public:
    explicit Gun(GunLayer& owner);

    void init() override;
    void setGunRotation(const Aim& aim) override;
    void setState(Enum_GunState next) override;
    void setBuff(Enum_GunBuff added);

    /// Another fruit is loaded, which takes as long as after a shot.
    void changeFruitLoading(const S_FruitInfo& fruit);

    /// Takes over the beans of the fruit that was switched in.
    void setBenas(int count);

    void showBurstLight(bool shown);

    /// One step of a touch on the tied launcher. Ten crossings of its edge within one touch rub the rope off.
    void removeRope(Vec2 point, bool began);

    /// The ammunition has run out, which ends a burst of either kind.
    void cutBurstShort();

    Enum_GunBuff getBuff() const { return buff; }
    bool isTied() const { return isRoped; }
    bool isEnraged() const { return isAngry; }

private:
    void fire() override;
    bool isBurstEndless() const override { return isAngry; }
    void setArmed(bool armed) override;
    void stopArmedSound();

    void setMuddy(bool muddy);
    void mudTimer() { setBuff(Enum_GunBuff::Normal); }
    void tie();
    void setRoped(bool roped);
    void enrage();
    void continuousAngryTimer();

    GunLayer& gunLayer;
    Enum_GunBuff buff = Enum_GunBuff::Normal;
    SoundId armedSoundId = kNoSound;
    bool isAngry = false;
    bool isRoped = false;
    int ropeCount = 0;        ///< rubs still needed
    bool ropeInside = false;  ///< whether the finger is on the launcher

    Ref<Armature> burstLight;
    Ref<Armature> rope;
    Ref<Armature> angryEffect;
};

}  // namespace peach
