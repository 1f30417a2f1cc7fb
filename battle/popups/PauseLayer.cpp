/*
 * Builds the pause panel from the running battle's state and hands the ways out to the base class
 * as scenes to go to. The layout holds a board for each mode, and only the one that fits is shown
 * and wired up. Task goals come from the level, while their progress comes from the battle's own
 * record, matched by task id. The texts are set once in `init` and are not refreshed while the
 * panel is open.
 */
#include "battle/popups/PauseLayer.h"

#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "foundation/ui/Routes.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr Vec2 kBossPlace{240, 560};
constexpr Color kCompletedColor{0, 255, 0};
constexpr Color kFailedColor{255, 0, 0};

// Null if the battle keeps no record for the task. The pointer leads into the battle's own list,
// so use it at once and do not store it.
const S_TaskInfo* findProgress(const S_TaskDate& task) {
    const auto& tasks = battle().gameInfo.tasks;
    const auto found = std::ranges::find(tasks, task.taskId, &S_TaskInfo::type);
    return found == tasks.end() ? nullptr : &*found;
}

std::string statusText(std::string_view key) {
    return Tool::readXmlString("fonts/customTask.xml", key);
}

}  // namespace

void PauseLayer::init() {
    BasePauseLayer::init();
    panel = showLayout("FruitUI/pause.json", "Panel_41");

    const bool isTimed = battle().isTimed();
    Widget* board = panel->find(isTimed ? "pvpBackground" : "background");
    board->setVisible(true);
    connectButtons(*board);
    // The timed mode's board takes no part in this, as the task rows are looked up only on the
    // campaign board.
    if (!isTimed) showTasks(*board);

    bossName = loadRandomBoss();
    addArmatureAt(kBossPlace, make<Armature>(bossName, "walk"), this, 2);
}

void PauseLayer::showTasks(const Widget& board) {
    const auto& tasks = battle().getLevel().tasks;
    for (int index = 0; index < kMaxStars; ++index) {
        Widget* row = board.find(Tool::formatString("task%d", index));
        // Rows beyond the level's tasks are hidden: with two tasks, `task0` and `task1` stay. The
        // check below then keeps the loop from indexing past the list.
        row->setVisible(index < std::ssize(tasks));
        if (!row->isVisible()) continue;

        const S_TaskDate& task = tasks[index];
        row->find<Text>("goal")->setText(Tool::getCustomTaskString(task));
        auto* status = row->find<Text>("status");
        status->setText("(" + taskCompleteState(task) + ")");

        const S_TaskInfo* progress = findProgress(task);
        const TaskState state = progress ? progress->state : TaskState::Ongoing;
        if (state == TaskState::Completed) status->setTextColor(kCompletedColor);
        if (state == TaskState::Failed) status->setTextColor(kFailedColor);
        row->find("star")->setVisible(state == TaskState::Completed);
    }
}

std::string PauseLayer::taskCompleteState(const S_TaskDate& task) {
    const S_TaskInfo* progress = findProgress(task);
    if (!progress || progress->state == TaskState::Completed) return statusText("completed");
    if (progress->state == TaskState::Failed) return statusText("uncompleted");

    using enum Enum_CustomTask;
    // Only unfinished tasks get this far. Counted ones show how far they are, such as 3/10, and
    // those that cannot be counted show a fixed word until they are settled.
    switch (task.taskId) {
        case FruitKillMonster:
        case UseProp:
        case UseFruit:
        case Combo:
        case KillMonster:
        case ComboMiss: return Tool::formatString("%d/%d", progress->progress, task.num);
        case UnuseFruit:
        case FenceFullHp:
        case TangSengFullHp:
        case KillAllMonster: return statusText("ongoing");
    }
    return {};
}

void PauseLayer::resumeLevel() {
    battle().gameScene->resumeGame();
}

void PauseLayer::freeLevel() {
    battle().gameScene->freeMemory();
}

Scene* PauseLayer::createRestartScene() const {
    return GameEndLoadingScene::createScene(Enum_Jump_Scene::SelectFruit);
}

// The timed mode goes straight to the main menu, whereas a campaign battle passes through the
// loading scene on its way to the map.
Scene* PauseLayer::createMenuScene() const {
    return battle().isTimed() ? routes().mainMenu() : GameEndLoadingScene::createScene(Enum_Jump_Scene::LevelMap);
}

}  // namespace peach
