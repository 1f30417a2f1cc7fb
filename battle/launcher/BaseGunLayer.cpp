/*
 * Assembles the stand, the launcher, the bean meter and the queue, and passes touches on to the
 * game's handlers. mount does the building and must run before the rest is used. Afterwards the
 * launcher calls back: launchEnd moves the queue, and setBeans redraws the meter. Pausing,
 * resuming and freeing go through getGameObjects, so a game that adds its shots there has them
 * covered too.
 */
#include "battle/launcher/BaseGunLayer.h"

#include "platform/nodes/Sprite.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

namespace z {
constexpr int kStand = -1;
constexpr int kGun = 2;
constexpr int kShots = 4;
}  // namespace z

constexpr Vec2 kBottomPlace{242, 160};
constexpr float kBottomScale = 1.1f;
constexpr float kBeanBlinkSeconds = 0.25f;

constexpr std::string_view kEmptyBean = "bean_1";
constexpr std::string_view kLitBean = "bean_2";
constexpr std::string_view kFlashingBean = "bean_3";

void blink(Armature* bean) {
    // A flashing look begins at once and is repeated after 0.25 seconds, so the first lasts half a
    // second. From then on lit and flashing alternate every quarter.
    const auto showNext = [bean](std::string_view look) {
        return after(kBeanBlinkSeconds, [bean, look] { bean->play(look); });
    };
    bean->play(kFlashingBean);
    bean->run(repeatForever(sequence(showNext(kFlashingBean), showNext(kLitBean))));
}

}  // namespace

// The lambda puts off the virtual call, so once the object is built it reaches a game's own
// createFruit.
BaseGunLayer::BaseGunLayer() : queue(*this, [this] { return createFruit(); }) {}

void BaseGunLayer::mount(BaseGun* launcher, const S_FruitInfo& fruit) {
    // createFruit reads this, so it must be set before the queue is filled.
    currentFruit = fruit;
    buildStand();

    Sprite* bottom = addChildAt(kBottomPlace, make<Sprite>("gunAnimation/gunBottom.png"));
    bottom->setScale(kBottomScale);
    mountedGun = addChildAt(field::kLauncher, launcher, z::kGun);
    // The base picture must be handed over before setGunRotation, which turns it as well.
    mountedGun->setBottom(bottom);
    mountedGun->setFruitInfo(fruit);
    mountedGun->setGunRotation(Aim::atRest());
    queue.fill();

    // A cancelled touch ends like a lifted finger, so a game has one ending to handle.
    const auto ended = [this](const Touch& touch) { onTouchEnded(touch.location); };
    touchListener = listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                                     .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                                     .ended = ended,
                                     .cancelled = ended});
}

void BaseGunLayer::buildStand() {
    panel = addChild(loadLayout("FruitUI/gun.json"))->find("Panel_89");
    panel->find("gunBase")->setZOrder(z::kStand);
    for (int number = 1; number <= kFullBeans; ++number) {
        // Here bean_1 and its followers name sockets of the layout, not the looks of the same name
        // that a bean plays.
        Widget* socket = panel->find("bean_" + std::to_string(number));
        socket->setOpacity(kOpaque);
        beanAnimations.emplace_back(
            addArmatureAt(socket->getSize().centre(), make<Armature>("gunAnimation", kEmptyBean), socket));
    }
}

Friut* BaseGunLayer::createFruit() {
    auto* fruit = make<Friut>();
    fruit->initFruit(currentFruit);
    fruit->setState(Enum_FruitState::Stand);
    return fruit;
}

void BaseGunLayer::addShot(Node* shot, Vec2 start) {
    addChildAt(start, shot, z::kShots);
}

void BaseGunLayer::launchEnd() {
    // The row moves up before a fruit joins at the back.
    queue.advance();
    queue.addAtBack();
}

void BaseGunLayer::setBeans(int count) {
    for (int index = 0; Armature * bean : beanAnimations) {
        // A blink left over from a full meter would otherwise keep changing the look.
        bean->stopAllActions();
        if (count == kFullBeans) {
            blink(bean);
        } else {
            // With a count of 3 the beans at index 0 to 2 are lit and the others empty.
            bean->play(index++ < count ? kLitBean : kEmptyBean);
        }
    }
}

std::vector<Ref<BaseNode>> BaseGunLayer::getGameObjects() const {
    // The copies hold references, which keep the objects alive while a caller goes through the
    // list.
    std::vector<Ref<BaseNode>> objects(queue.begin(), queue.end());
    objects.emplace_back(mountedGun);
    return objects;
}

void BaseGunLayer::pauseGame() {
    BaseLayer::pauseGame();
    for (BaseNode* object : getGameObjects()) object->pauseGame();
}

void BaseGunLayer::resumeGame() {
    BaseLayer::resumeGame();
    for (BaseNode* object : getGameObjects()) object->resumeGame();
}

void BaseGunLayer::freeMemory() {
    // The objects are freed before the layer they belong to.
    for (BaseNode* object : getGameObjects()) object->freeMemory();
    BaseLayer::freeMemory();
}

}  // namespace peach
