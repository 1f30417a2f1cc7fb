#pragma once

#include <string>
#include <string_view>

#include "battle/field/BaseNode.h"
#include "battle/launcher/Aim.h"
#include "battle/launcher/GunEnums.h"
#include "battle/shots/BulletEnums.h"
#include "foundation/data/Fruits.h"
#include "foundation/sound/SoundManager.h"

namespace peach {

class BaseGunLayer;
class Button;
class ParticleSystem;

/// The launcher as the battle and the mini-games share it. It charges while a touch is held, collects beans, and turns
/// five of them into a burst. It fires nothing itself: its animation tells its layer when a shot leaves.
class BaseGun : public BaseNode {
public:
    explicit BaseGun(BaseGunLayer& owner);

    void init() override;

    /// The base picture lies on the layer, under the loaded fruit, and turns with the launcher.
    void setBottom(Node* picture) { bottom = picture; }

    virtual void setGunRotation(const Aim& aim);
    virtual void setState(Enum_GunState next);

    void setFruitInfo(const S_FruitInfo& fruit);

    /// A finger is down: an idle launcher starts its burst if that is armed, and a charge otherwise.
    void startStorage(const S_FruitInfo& fruit);

    /// The finger is lifted: a charging launcher fires.
    void endStorage();

    /// Halts the charge without a shot.
    void stopStorage();

    /// A heavy shot has hit. No bean is earned while the burst is armed.
    void addBeans();

    /// A tap on the launcher arms the burst of a full meter, or disarms it.
    void touchUseBurst();

    /// The end of a shot or a burst: the launcher reloads and the queue moves up.
    void finishFiring();

    Enum_GunState getState() const { return state; }
    Aim getAim() const { return {{dirX, dirY}, rotation}; }
    int getBeans() const { return beans; }
    bool isArmed() const { return isBurstArmed; }
    bool isFullyCharged() const { return state == Enum_GunState::Aim && bulletState == Enum_BulletState::Storage; }

protected:
    /// A shot leaves.
    virtual void fire();

    /// Whether the burst goes on past its ten shots.
    virtual bool isBurstEndless() const { return false; }

    virtual void setArmed(bool armed);

    /// Stops the clock, the sound and the sparks of a charge.
    void haltCharge();

    /// Plays the body's movement for the state.
    void animate();

    std::string suffix;                                       ///< of the body's movements
    Enum_BulletState bulletState = Enum_BulletState::Normal;  ///< of the next shot
    int beans = 0;
    Ref<Armature> body;
    Ref<Button> burstButton;

private:
    void onFrameEvent(std::string_view event);
    void reloadTimer() { setState(Enum_GunState::Idle); }
    void startBurst();

    void startCharge();
    void gunStorage();
    void storageFull();
    void stopChargeSound();
    void stopChargeParticles();
    void showStorageEffect(const std::string& movement, Loop loop);
    void hideStorageEffect();

    BaseGunLayer& layer;
    Enum_GunState state = Enum_GunState::Idle;
    S_FruitInfo fruitInfo;
    float dirX = 0;
    float dirY = 1;
    float rotation = 0;

    float chargeClock = 0;
    float chargeTarget = 0;
    SoundId chargeSoundId = kNoSound;
    int storageType = 1;  ///< which of the two glows suits the loaded fruit
    bool isBurstArmed = false;
    int burstCount = 0;

    Ref<Node> bottom;
    Ref<Armature> storageEffect;
    Ref<ParticleSystem> chargeParticle1;
    Ref<ParticleSystem> chargeParticle2;
};

}  // namespace peach
