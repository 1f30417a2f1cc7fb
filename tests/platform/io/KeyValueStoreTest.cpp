/*
 * Exercises the save file through real restarts, damaged contents, failing writes and a killed
 * process. Values set in the store reach the disk on flush(), and the copy before the latest save
 * stays beside the file as `.previous`, to be used when the file cannot be read. Most tests
 * prepare files or values, call restart() to have them read again, and then look at the store, the
 * folder and the log.
 */
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class Store : public SandboxTest {
protected:
    static bool saveGold(int gold) {
        store().set("gold", gold);
        return store().flush();
    }

    // Runs in a forked child until it is killed. Both keys get the same number before a single
    // flush, so a file in which they differ would be a half-written state.
    [[noreturn]] static void saveForEver() {
        for (int gold = store().getInt("gold") + 1;; ++gold) {
            store().set("copy", gold);
            saveGold(gold);
        }
    }
};

TEST_F(Store, KeepsEachTypeAcrossARestart) {
    // The last number exceeds an int, so getInt() gives 0 for it while getInt64() returns it. A
    // flag does not pass for a number either.
    const KeyValueStore::Values values{{"1", -5}, {"8", true}, {"5", "悟空 \"\n"}, {"604", 2'208'988'807}};
    for (const auto& [key, value] : values) store().set(key, value);
    ASSERT_TRUE(store().flush());
    restart();

    EXPECT_EQ(store().getValues(), values);
    EXPECT_EQ(store().getInt64("604"), 2'208'988'807);
    EXPECT_EQ(store().getInt("604"), 0);
    EXPECT_EQ(store().getInt("8"), 0);
    EXPECT_EQ(store().getString("absent"), "");
}

TEST_F(Store, AFlushWithoutChangesLeavesTheDiskAlone) {
    saveGold(1);
    // With the file gone, a flush that wrote anything would bring it back. Setting the value it
    // already has does not count as a change.
    fs::remove(saveFile());
    EXPECT_TRUE(saveGold(1));
    EXPECT_FALSE(fs::exists(saveFile()));
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    int number = 0;
    for (const std::string damage : {"", R"({"gold": 2)", "[]", R"({"gold": 2,})", R"({"gold\ud800": 2})"}) {
        // Two saves are needed: the second puts 2 in the file and leaves 1 in the previous copy,
        // which is what the restart must come back to.
        saveGold(1);
        saveGold(2);
        std::ofstream(saveFile()) << damage;
        logged.clear();
        restart();

        EXPECT_EQ(store().getInt("gold"), 1) << damage;
        EXPECT_EQ(readFile(saveFile(".damaged-" + std::to_string(++number))), damage);
        EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be read"), HasSubstr("last good copy")));
        EXPECT_THAT(readFile(saveFile()), Optional(HasSubstr(R"("gold": 1)")));
    }
}

TEST_F(Store, AValueOfAKindThatIsNeverWrittenReadsAsAbsentAndTheRestIsKept) {
    // These are well-formed JSON, but no value that the store can hold: a wrong kind, a number out
    // of range, or half a surrogate pair. They cost one key, whereas a broken surrogate in a key,
    // as in the test above, condemns the file.
    const std::string_view odd[] = {
        "null",
        "1000.0",
        "[1]",
        R"({"a": 1})",
        "1e999",
        "99999999999999999999",
        R"("Wu\ud800kong")",
        R"("\udc00")",
        R"("\ud83d\u0041")",
    };
    for (const std::string_view value : odd) {
        SCOPED_TRACE(value);
        std::ofstream(saveFile()) << R"({"1": 123, "odd": )" << value << R"(, "5": "\ud83d\ude00 \\ud800"})";
        logged.clear();
        restart();

        EXPECT_EQ(store().getValues(), (KeyValueStore::Values{{"1", 123}, {"5", "\U0001F600 \\ud800"}}));
        EXPECT_THAT(logged, ElementsAre(HasSubstr("key odd")));
        EXPECT_FALSE(fs::exists(saveFile(".damaged-1")));
    }
}

TEST_F(Store, WithoutAGoodCopyItStartsAfreshAndKeepsBothDamagedFiles) {
    std::ofstream(saveFile()) << "first";
    std::ofstream(saveFile(".previous")) << "second";
    restart();
    saveGold(1);
    // The second save replaces the previous copy as well, and neither may touch the files set
    // aside.
    saveGold(2);

    EXPECT_EQ(readFile(saveFile(".damaged-1")), "first");
    EXPECT_EQ(readFile(saveFile(".previous.damaged-1")), "second");
}

TEST_F(Store, AFullDiskSparesTheFileAndTheValuesWaitForTheNextFlush) {
    saveGold(1);
    const auto before = readFile(saveFile());
    bool saved = true;
    {
        const FullDisk full;
        // The second save is tried only because the first fails; the two failures share one log
        // line.
        saved = saveGold(2) || saveGold(3);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(saveFile()), before);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be saved")));

    EXPECT_TRUE(store().flush());
    EXPECT_THAT(readFile(saveFile()), Optional(HasSubstr(R"("gold": 3)")));
}

TEST_F(Store, ItTellsWhySavingFailsWhenItBeginsToAndAgainOnlyAfterASaveSucceeded) {
    std::vector<std::error_code> heard;
    store().onFailureBegins([&](std::error_code reason) { heard.push_back(reason); });
    const std::error_code tooLarge = std::make_error_code(std::errc::file_too_large);

    saveGold(1);
    {
        const FullDisk full;
        saveGold(2);
        saveGold(3);
        EXPECT_THAT(heard, ElementsAre(tooLarge));
    }
    // A success is not announced, but it arms the callback for the next failure.
    saveGold(4);
    EXPECT_THAT(heard, ElementsAre(tooLarge));
    {
        const FullDisk full;
        saveGold(5);
        saveGold(6);
    }
    EXPECT_THAT(heard, ElementsAre(tooLarge, tooLarge));
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeState) {
    store().set("copy", 1);
    saveGold(1);
    for (int round = 0; round < 40; ++round) {
        const int before = store().getInt("gold");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForEver();
        // The delay grows from 0 to 9.75 ms over the rounds, so that the kill falls at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been reaped by now, so nothing else writes while the store is read again.
        restart();

        ASSERT_GE(store().getInt("gold"), before);
        ASSERT_EQ(store().getInt("copy"), store().getInt("gold"));
    }
    EXPECT_THAT(logged, Not(Contains(HasSubstr("cannot be read"))));
}

TEST_F(Store, ASecondCopyOfTheGameAndAnUnusableFolderAreRefused) {
    saveGold(1);
    KeyValueStore second;
    EXPECT_THAT(second.open(saveFolder.getPath()), Optional(HasSubstr("Another copy")));
    // A folder cannot be made beneath a regular file.
    EXPECT_THAT(second.open(saveFile() / "below a file"), Optional(HasSubstr("cannot be used")));
}

}  // namespace
}  // namespace peach
