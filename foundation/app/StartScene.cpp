/*
 * Builds the title screen with its armatures paused and touches off, then slides the row of fruits
 * in. When the row arrives, the title comes to life, the prompt shows and the listener is switched
 * on. The first tap after that leads to the main menu.
 */
#include "foundation/app/StartScene.h"

#include <algorithm>
#include <numeric>

#include "foundation/app/TapPrompt.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "platform/animation/Animations.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr int kMostFruitsInRow = 4;
constexpr Size kFruitCell{100, 200};
constexpr float kRowY = 150;
constexpr float kRowSeconds = 2;
constexpr int kOffBeatFrame = 30;

/// The numbers of the parade's movements: one for each unlocked fruit but the pineapple. When there are too many for
/// the row, one of the earlier fruits stays at home.
std::vector<int> chooseParade(const S_UserInfo& user) {
    const auto unlocked = std::ranges::count_if(user.fruits, [](const auto& entry) {
        const auto& [name, fruit] = entry;
        return name != Enum_FruitName::None && name != Enum_FruitName::Pineapple && fruit.unlocked;
    });
    std::vector<int> parade(unlocked);
    // The numbers come from the count alone, not from which fruits are unlocked. Five unlocked
    // give 0 to 4, and a draw of 2 leaves 0, 1, 3 and 4.
    std::iota(parade.begin(), parade.end(), 0);
    if (unlocked > kMostFruitsInRow) std::erase(parade, randomScaled(kMostFruitsInRow));
    return parade;
}

}  // namespace

Scene* StartScene::createScene() {
    return make<Scene>(make<StartScene>());
}

void StartScene::init() {
    BaseScene::init();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Title);
    for (const char* file : {"startAnimation/startAnimation", "startAnimation/startFruitAnimation", "mammon/mammon"}) {
        Animations::getInstance().load(file);
    }

    addChildAt(screen::kCentre, make<Sprite>("FruitUI/start/startBG.jpg"));
    Armature* scenery = addTitlePiece("start_4_2");
    Armature* title = addTitlePiece("start_4_1");
    Node* prompt = addChild(make<TapPrompt>("FruitUI/start/clickScreen2.png"));

    touchListener = listenToTouches({.began = std::bind_front(&StartScene::onTouchBegan, this),
                                     .ended = std::bind_front(&StartScene::onTouchEnded, this),
                                     .enabled = false});

    // Captures the pointers by value, because init has long returned when the row arrives.
    const auto arrive = [=, this] {
        scenery->resumePlayback();
        title->resumePlayback();
        prompt->setVisible(true);
        touchListener->enabled = true;
    };
    // The row already stands at kRowY, so it moves only sideways, for two seconds.
    addFruitRow()->run(sequence(moveTo({screen::kCentre.x, kRowY}, kRowSeconds), call(arrive)));
}

Armature* StartScene::addTitlePiece(std::string_view movement) {
    Armature* piece = addArmatureAt(screen::kCentre, make<Armature>("startAnimation", movement), this);
    // Holds the piece still until the row's arrival resumes it.
    piece->pausePlayback();
    return piece;
}

Node* StartScene::addFruitRow() {
    const std::vector<int> parade = chooseParade(userInfo);
    const float width = kFruitCell.width * static_cast<float>(parade.size());

    // The row starts just off the left edge. Four fruits make it 400 wide, so with its centre at
    // -200 its right end lies at 0.
    Node* row = addChildAt({-width / 2, kRowY}, make<Node>());
    row->setSize({width, kFruitCell.height});
    // Both the start and the goal of the slide are given for the row's centre, so the anchor has
    // to be there.
    row->setAnchor(anchor::kCentre);

    for (int place = 0; const int number : parade) {
        // The half steps give the middle of the cell: place 2 lands at 250, 100 within the row.
        const Vec2 cell = kFruitCell.at({static_cast<float>(place) + 0.5f, 0.5f});
        Armature* fruit = addArmatureAt(cell, make<Armature>("startFruitAnimation"), row);
        // Fruits in odd places start 30 frames into the movement, so neighbours don't move in
        // step.
        fruit->playFrom(Tool::formatString("startFruit%d", number), place % 2 * kOffBeatFrame);
        ++place;
    }
    return row;
}

void StartScene::onTouchEnded(const Touch& /*touch*/) {
    playSound(Sfx::ButtonClick);
    // Switched off before the scene changes, so a second tap can't ask for the menu again.
    touchListener->enabled = false;
    changeScene(routes().mainMenu());
    freeMemory();
}

}  // namespace peach
