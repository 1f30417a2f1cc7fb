/*
 * Runs the game inside a GoogleTest fixture: the constructor prepares it on a temporary save
 * folder, the destructor quits it, and the steps between drive it through `Driver`. Steps that can
 * fail go through `require`, which reports the caller's own place in the test and then leaves the
 * test by an exception.
 */
#include "tests/support/GameTest.h"

#include <chrono>

#include "platform/core/WallClock.h"
#include "platform/scene/Stage.h"

namespace peach {

GameTest::GameTest() {
    settings.saveDir = saveFolder.getPath();
    const Failure failure = prepare(settings, kStartTime);
    require(!failure, failure.value_or(""));
}

// The members outlive this body, so the save folder is still there while the game quits. Faults
// are only added as failures, since an exception leaving a destructor would end the whole process.
GameTest::~GameTest() {
    quit();
    for (const std::string& fault : takeAssetFaults()) ADD_FAILURE() << fault;
}

void GameTest::restart(std::int64_t secondsLater) {
    // Read from the game's clock, not the computer's, so the time already played counts towards
    // the new start.
    const std::int64_t now = std::chrono::system_clock::to_time_t(WallClock::getInstance().now());
    const Failure failure = prepare(settings, now + secondsLater);
    require(!failure, failure.value_or(""));
}

void GameTest::show(Node* screen) {
    auto* scene = dynamic_cast<Scene*>(screen);
    Stage::getInstance().run(scene ? scene : make<Scene>(screen));
}

void GameTest::press(std::string_view path, Where where) {
    require(tryPress(path), "there is no visible widget " + std::string(path), where);
}

void GameTest::answer(std::string_view button, Where where) {
    wait(1);
    press(button, where);
}

void GameTest::until(const std::function<bool()>& condition, float seconds, Where where) {
    require(runUntil(condition, seconds), "what the test waited for did not happen", where);
}

bool GameTest::isShown(std::string_view path, Where where) {
    // A missing node fails the test in `find`, so false means that it exists but is hidden.
    return find<Node>(path, where)->isVisibleWithAncestors();
}

std::string GameTest::text(std::string_view path, Where where) {
    const auto read = textOf(*find<Node>(path, where));
    require(read.has_value(), std::string(path) + " is not a text", where);
    return *read;
}

std::string GameTest::picture(std::string_view path, Where where) {
    // Unlike `text`, this does not fail on a node without a picture, but returns an empty string.
    return pictureOf(*find<Node>(path, where)).value_or("");
}

Driver::Lines GameTest::shownTexts() {
    Lines texts;
    for (const Node* node : allNodes()) {
        if (const auto read = textOf(*node); read && node->isVisibleWithAncestors()) texts.push_back(*read);
    }
    return texts;
}

void GameTest::screenshot(std::string_view name, Where where) {
    const std::filesystem::path folder = PEACH_SHOT_DIR;
    std::filesystem::create_directories(folder);
    // `concat` appends the ending even if the name has a dot: "a.b" becomes "a.b.png".
    require(capture().savePng((folder / name).concat(".png")), "the screenshot was not written", where);
}

void GameTest::require(bool condition, const std::string& complaint, Where where) {
    if (condition) return;

    // A fatal failure leaves only the function that it is in. This exception is GoogleTest's way out of the whole test.
    const int line = static_cast<int>(where.line());
    // The failure has to be recorded before the throw, because GoogleTest takes an
    // `AssertionException` as already reported.
    ADD_FAILURE_AT(where.file_name(), line) << complaint;
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, complaint.c_str()});
}

}  // namespace peach
