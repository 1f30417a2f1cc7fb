/*
 * Plays the game with random touches until its time is up or something goes wrong. play() prepares
 * a profile, then alternates one move with a few frames, and after each round looks for missing
 * assets, an ended game or a screen that holds the player too long. secondsOnScene links these
 * checks: watchScreen() lets it grow and resets it on a new scene, and play() stops only when it
 * is zero. The save folder and the clock carry on through a relaunch.
 */
#include "tools/faults/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <typeinfo>

#include "battle/field/Field.h"
#include "battle/launcher/BaseGunLayer.h"
#include "foundation/data/GameDateManager.h"
#include "platform/scene/Stage.h"
#include "tools/driver/SceneSearch.h"

namespace peach {
namespace {

/// Some two thousand moves. Chance finds any way out long before.
constexpr float kLongestStay = 900;
constexpr int kLongestSpell = 200;  ///< in shots
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The buttons on the road to a battle. Without a liking for them the player would spend its days in the shop.
constexpr std::array<std::string_view, 7> kOnward{"customButton", "timeLimitButton", "enter",  "enter_1",
                                                  "enter_2",      "startGame",       "confirm"};

bool leadsOnward(const Widget* widget) {
    // The prefix takes in a whole family of names; "customButton" lacks the underscore and needs
    // its own entry in the list.
    return std::ranges::count(kOnward, widget->getName()) > 0 || widget->getName().starts_with("custom_");
}

std::string describe(Vec2 point) {
    return std::to_string(static_cast<int>(point.x)) + ' ' + std::to_string(static_cast<int>(point.y));
}

std::string nameOfScreen(const Scene& scene) {
    // The first child gives the screen its name; a scene without children is named after itself.
    const Node& screen = scene.getChildren().empty() ? static_cast<const Node&>(scene) : *scene.getChildren().front();
    return classNameOf(typeid(screen));
}

// The centre matters because pressAnything() taps there: it has to be on the screen and within the
// widget's own touch area.
bool canBePressed(const Widget& widget) {
    const Vec2 centre = centreOnScreen(widget);
    return widget.isTouchEnabled() && widget.isEnabled() && widget.isVisibleWithAncestors() &&
           screen::kBounds.contains(centre) && widget.covers(centre);
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed, Options options, Visits& visits)
    : chance(seed), options(std::move(options)), visits(visits) {}

Failure RandomPlayer::play(float seconds) {
    if (Failure failure = start()) return failure;
    // Two games in three begin with a veteran. This has to follow start(), which loads the
    // profile, and precede the launch.
    if (below(3) > 0) makeVeteran();
    driver.launch();

    // The time limit alone does not end the game. A player who reached a screen at 590 of 600
    // seconds plays on until the scene changes, the game is relaunched or the stay proves too
    // long, so a dead end found late is still reported.
    for (float played = 0; played < seconds || secondsOnScene > 0;) {
        // Time is read off the driver on both sides of the move, since waits and drags take game
        // time besides the frames.
        const float before = driver.getSeconds();
        move();
        driver.frames(1 + below(20));
        const float spent = driver.getSeconds() - before;
        played += spent;

        if (const Driver::Lines faults = driver.takeAssetFaults(); !faults.empty()) return faults.front();
        // An ended stage is no failure, as a random move may well leave the game; it is started
        // again instead of watched.
        if (Failure failure = Stage::getInstance().hasEnded() ? relaunch() : watchScreen(spent)) return failure;
    }
    return {};
}

Failure RandomPlayer::start() {
    Settings settings;
    settings.saveDir = saveFolder.getPath();
    settings.server = options.server;
    // Every start moves the clock on by the time played and by a random part of two days (172,800
    // seconds), so a relaunch finds the old save at a later time.
    now += static_cast<std::int64_t>(driver.getSeconds()) + below(2 * kSecondsPerDay);
    return driver.prepare(settings, now);
}

Failure RandomPlayer::relaunch() {
    narrate("relaunch");
    // Time on the scene that has ended must not count against the next one, and zero lets play()
    // stop here if its time is up.
    secondsOnScene = 0;
    if (Failure failure = start()) return failure;
    driver.launch();
    return {};
}

/// A player somewhere along the journey, or at its end, and rich or poor.
void RandomPlayer::makeVeteran() {
    GameDateManager& data = GameDateManager::getInstance();
    S_UserInfo user = data.getUserInfo();
    user.furthestCustom = 1 + below(GameDateManager::kFurthestSavedCustom);
    // Only levels before the furthest one have stars: if that is 5, levels 1 to 4 get one to three
    // each.
    for (int level = 1; level < user.furthestCustom; ++level) user.customs[level].stars = 1 + below(3);
    for (const Enum_FruitName fruit : kFruits) {
        user.fruits[fruit].unlocked = true;
        user.fruits[fruit].level = 1 + below(kMaxFruitLevel);
        user.fruits[fruit].count = below(300);
    }
    for (const Enum_PropsName prop : kBattleProps) user.props[prop].count = below(20);
    user.copper = below(100'000);
    user.gold = below(3'000);
    user.power = below(300);
    user.vip = below(2) == 0;
    // All changes so far were made to a copy, and take effect only here.
    data.setUserInfo(user);
}

Failure RandomPlayer::watchScreen(float seconds) {
    Scene* running = Stage::getInstance().getRunningScene();
    if (!running) return "there is no screen";

    const std::string screen = nameOfScreen(*running);
    visits[screen] += seconds;
    secondsOnScene += seconds;
    // Scenes are told apart by address, not by name, so a new scene of the same kind also restarts
    // the count.
    if (scene != running) {
        narrate("arrive at " + screen);
        scene = running;
        secondsOnScene = 0;
    }
    if (secondsOnScene > kLongestStay) return "there is no way out of " + screen;
    return {};
}

// Moves.

void RandomPlayer::move() {
    // A spell of shots outlives its battle: what is left of it is used when a gun layer is there
    // again.
    if (shotsLeft > 0 && !findAll<BaseGunLayer>().empty()) return shoot();

    // Of 100 rolls, 50 press a widget, 18 tap, 16 drag, 6 interrupt and 2 wait. The remaining 8
    // only set the length of a spell, which begins with the next move.
    const int roll = below(100);
    if (roll < 50) return pressAnything();
    if (roll < 68) return tapAnywhere();
    if (roll < 84) return dragAnywhere();
    if (roll < 90) return interrupt();
    if (roll < 92) return driver.wait(static_cast<float>(below(8)));
    shotsLeft = below(kLongestSpell);
}

void RandomPlayer::pressAnything() {
    std::vector<Widget*> widgets = findAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !canBePressed(*widget); });
    if (widgets.empty()) return tapAnywhere();
    // The list is narrowed only if something in it leads onward, so it cannot become empty before
    // one widget is drawn from it.
    if (below(3) > 0 && std::ranges::any_of(widgets, leadsOnward)) std::erase_if(widgets, std::not_fn(leadsOnward));

    const Widget& widget = *widgets[below(static_cast<int>(widgets.size()))];
    const Vec2 centre = centreOnScreen(widget);
    narrate("press " + widget.getName() + " at " + describe(centre));
    driver.tap(centre);
    if (below(8) == 0) driver.tap(centre);  // an impatient double tap
}

void RandomPlayer::tapAnywhere() {
    const Vec2 point = anyPoint();
    narrate("tap " + describe(point));
    driver.tap(point);
}

/// Half of the drags start among the props at the foot of the screen, and some are interrupted on their way.
void RandomPlayer::dragAnywhere() {
    Vec2 from = anyPoint();
    if (below(2) == 0) from.y = static_cast<float>(below(static_cast<int>(field::kFenceLine)));
    const Vec2 to = anyPoint();
    narrate("drag " + describe(from) + " to " + describe(to));
    // Seven drags in eight run through, in 0.1 to 0.8 seconds. The others are interrupted while
    // the finger is still down.
    if (below(8) > 0) return driver.drag(from, to, 0.1f * static_cast<float>(1 + below(8)));

    driver.down(from);
    driver.move(to);
    interrupt();
    driver.up(to);
}

void RandomPlayer::shoot() {
    --shotsLeft;
    const Vec2 target{anyPoint().x, field::kLowerBandTop};
    narrate("shoot at " + describe(target));
    driver.down(target);
    // One shot in four is held for 1.5 seconds before it is let go, the others not at all.
    if (below(4) == 0) driver.wait(1.5f);
    driver.up(target);
}

void RandomPlayer::interrupt() {
    switch (below(4)) {
        case 0:
            narrate("background");
            driver.enterBackground();
            driver.wait(static_cast<float>(below(3)));
            return driver.enterForeground();
        case 1:
            narrate("type");
            // Multi-byte characters stand beside a printf conversion, which would misbehave if the
            // text were ever taken for a format string.
            driver.type("悟空 %s");
            return below(2) == 0 ? driver.erase() : driver.enter();
        // Two of the four outcomes end here, so half of the interruptions go back.
        default: narrate("back"); return driver.back();
    }
}

void RandomPlayer::narrate(const std::string& what) const {
    // Flushed at once, so that the last move before a crash is still printed.
    if (options.narrates) std::cout << "  " << driver.getSeconds() << " s: " << what << std::endl;
}

Vec2 RandomPlayer::anyPoint() {
    // Braces fix the order of the two draws, x before y, so that a seed replays the same points
    // with any compiler.
    return {static_cast<float>(below(static_cast<int>(screen::kSize.width))),
            static_cast<float>(below(static_cast<int>(screen::kSize.height)))};
}

}  // namespace peach
