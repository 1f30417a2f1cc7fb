/*
 * Provokes failing saves and checks the notice that tells the player about them. A FullDisk object
 * makes saving fail while it is in scope, a changed profile triggers a save, and the texts and
 * nodes on screen show the outcome. The order of failing and succeeding saves matters, since
 * repeated failures stay quiet until a save succeeds again.
 */
#include <cerrno>

#include <gmock/gmock.h>

#include "foundation/ui/SaveNotice.h"
#include "meta/mainmenu/MainScene.h"
#include "meta/shop/ShopScene.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

using testing::IsSupersetOf;

class SaveNotices : public GameTest {
protected:
    static constexpr const char* kCannotSave = "Your progress cannot be saved";

    /// Spends a copper, as any screen would.
    static void spendCopper() {
        S_UserInfo user = saved();
        --user.copper;
        data().setUserInfo(user);
    }

    void openMainMenu() { open(make<MainScene>()); }
};

TEST_F(SaveNotices, ComeWhenSavingBeginsToFailAndAgainOnlyAfterASaveSucceeded) {
    openMainMenu();
    {
        const FullDisk full;
        spendCopper();
        EXPECT_THAT(shownTexts(), IsSupersetOf({kCannotSave, "The disk is full."}));
        wait(SaveNotice::kShownSeconds);
        EXPECT_FALSE(has<SaveNotice>());

        spendCopper();
        EXPECT_FALSE(has<SaveNotice>()) << "the disk is still full";
    }
    // The disk has room again here. This save succeeds without a word and makes the next failure
    // count as a new one.
    spendCopper();
    EXPECT_FALSE(has<SaveNotice>());
    {
        const FullDisk full;
        spendCopper();
        EXPECT_TRUE(has<SaveNotice>());
    }
}

TEST_F(SaveNotices, StandAboveAChangeOfScreenAndLetTouchesThrough) {
    openMainMenu();
    {
        const FullDisk full;
        spendCopper();
    }
    // The touch has to reach the add button although the notice is up, and the notice has to
    // outlive the scene it appeared in.
    press("copperBackground/add");
    until<ShopScene>();
    EXPECT_THAT(shownTexts(), IsSupersetOf({kCannotSave}));
}

TEST_F(SaveNotices, SayWhatStandsInTheWayInThePlayersWords) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "The disk is full."},
        {EDQUOT, "The disk is full."},
        {EFBIG, "The disk is full."},
        {EROFS, "The save folder is read-only."},
        {EACCES, "The save folder is read-only."},
        {ENOENT, "The save folder is missing."},
        {EIO, "The disk cannot be written to."},
    };
    for (const auto& [error, reason] : cases) {
        EXPECT_EQ(SaveNotice::reasonOf({error, std::generic_category()}), reason) << error;
    }
}

}  // namespace
}  // namespace peach
