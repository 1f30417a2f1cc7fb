#pragma once

#include <vector>

#include "battle/field/Field.h"
#include "battle/launcher/BaseGun.h"
#include "battle/launcher/FruitQueue.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;

/// The foot of the screen as the battle and the mini-games share it: the launcher on its stand, the burst meter and
/// the queue of fruits. A game decides which touches aim and what a shot is.
class BaseGunLayer : public BaseLayer {
public:
    /// The launcher lets a shot go.
    virtual void launch(Enum_BulletState kind, const Aim& aim) = 0;

    /// A shot or a burst is over: the queue moves up and is topped up.
    virtual void launchEnd();

    /// Lights that many beans. A full meter blinks.
    virtual void setBeans(int count);

    void pauseGame() override;
    void resumeGame() override;
    void freeMemory() override;

protected:
    BaseGunLayer();

    /// Builds everything around the launcher, loads it with `fruit` and starts to listen to touches.
    void mount(BaseGun* launcher, const S_FruitInfo& fruit);

    /// A fruit for the queue.
    virtual Friut* createFruit();

    virtual bool onTouchBegan(Vec2 point) = 0;
    virtual void onTouchMoved(Vec2 point) = 0;
    virtual void onTouchEnded(Vec2 point) = 0;

    /// Everything that pauses, resumes and is freed with the layer. A game adds its shots.
    virtual std::vector<Ref<BaseNode>> getGameObjects() const;

    /// Adds a shot at the place where its flight starts.
    void addShot(Node* shot, Vec2 start = field::kLauncher);

    S_FruitInfo currentFruit;
    FruitQueue queue;
    TouchListener* touchListener = nullptr;

private:
    void buildStand();

    Ref<BaseGun> mountedGun;
    Ref<Widget> panel;
    std::vector<Ref<Armature>> beanAnimations;
};

}  // namespace peach
