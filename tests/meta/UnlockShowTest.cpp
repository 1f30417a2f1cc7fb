/*
 * Opens the level map while level 2 is being unlocked after a win on level 1, and checks that the
 * question raised by the back key can still be cancelled and then goes away.
 */
#include "foundation/data/GameDateManager.h"
#include "foundation/ui/DialogBox.h"
#include "meta/levelmap/SelectCustom.h"
#include "tests/support/GameTest.h"

namespace peach {
namespace {

using UnlockShowTest = GameTest;

TEST_F(UnlockShowTest, TheBackKeysQuestionCanBeAnsweredWhileALevelIsBeingUnlocked) {
    S_UserInfo winner = data().getUserInfo();
    winner.currentCustom = 1;
    winner.furthestCustom = 2;
    data().setUserInfo(winner);
    data().setLockCustom(true);
    open(SelectCustom::createScene());

    back();
    wait(1);
    press("cancel");
    EXPECT_FALSE(has<DialogBox>());
}

}  // namespace
}  // namespace peach
