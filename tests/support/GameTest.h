#pragma once

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/data/GameDateManager.h"
#include "platform/io/KeyValueStore.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneSearch.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {

/// The real game on a fresh save and a fixed clock, for tests that read as short stories:
///
///     launch();
///     until<StartScene>();
///     tap({240, 400});
///     until<MainScene>();
///     press("shop");
///     EXPECT_EQ(text("goldBackground/num"), "0");
///
/// Everything of `Driver` is at hand: `wait`, `frames`, `tap`, `drag`, `back`, `type`, `takeSounds` and so on.
/// A step that cannot be taken fails the test and ends it, so what `find` and `until` return is never null.
/// Any missing or malformed asset fails the test too, unless the test takes it with `takeAssetFaults`.
class GameTest : public testing::Test, public Driver {
protected:
    using Where = std::source_location;

    /// Wednesday, 15 May 2024, at noon UTC.
    static constexpr std::int64_t kStartTime = 1'715'774'400;

    GameTest();
    ~GameTest() override;

    // Setting the stage.

    /// What is written here before the game first looks is its save.
    static KeyValueStore& store() { return KeyValueStore::getInstance(); }
    static GameDateManager& data() { return GameDateManager::getInstance(); }
    static S_UserInfo saved() { return data().getUserInfo(); }

    /// Ends the game and, that many seconds later, prepares it again with the same save and the current `settings`.
    void restart(std::int64_t secondsLater = 0);

    /// Shows a screen without launching the game and walking there: a scene, or a layer to put on an empty one.
    template <std::derived_from<Node> T>
    T* open(T* screen) {
        show(screen);
        return screen;
    }

    // Acting.

    /// Taps the front-most visible widget of that name, or "b" within "a" for "a/b".
    void press(std::string_view path, Where where = Where::current());

    /// Presses a button of a dialog, once that has had time to open.
    void answer(std::string_view button, Where where = Where::current());

    /// Runs until there is a `T` and no scene change is under way, and returns it.
    template <class T>
    T* until(float seconds = kPatienceSeconds, Where where = Where::current()) {
        require(runUntil([] { return has<T>(); }, seconds), "no " + classNameOf(typeid(T)) + " appeared", where);
        return tryFind<T>();
    }

    void until(const std::function<bool()>& condition, float seconds = kPatienceSeconds,
               Where where = Where::current());

    // Looking. See also `findAll<T>()`.

    /// The front-most `T`, with that name or path if one is given. A visible one goes before a hidden one.
    template <class T = Widget>
    static T* tryFind(std::string_view path = {}) {
        T* best = nullptr;
        for (T* node : findAll<T>()) {
            if (!matchesPath(*node, path)) continue;
            if (!best || node->isVisibleWithAncestors() || !best->isVisibleWithAncestors()) best = node;
        }
        return best;
    }

    template <class T = Widget>
    static T* find(std::string_view path = {}, Where where = Where::current()) {
        T* found = tryFind<T>(path);
        require(found != nullptr, "there is no " + classNameOf(typeid(T)) + " " + std::string(path), where);
        return found;
    }

    template <class T>
    static bool has() {
        return tryFind<T>() != nullptr;
    }

    static bool isShown(std::string_view path, Where where = Where::current());
    static std::string text(std::string_view path, Where where = Where::current());
    static std::string picture(std::string_view path, Where where = Where::current());

    /// What all the visible labels and text widgets read, in drawing order.
    static Lines shownTexts();

    /// Writes the screen to "shots/<name>.png" in the build folder, for a person to look at.
    void screenshot(std::string_view name, Where where = Where::current());

    /// Fails the test and ends it, unless the condition holds.
    static void require(bool condition, const std::string& complaint, Where where = Where::current());

    TemporaryFolder saveFolder;
    Settings settings;

private:
    void show(Node* screen);
};

}  // namespace peach
