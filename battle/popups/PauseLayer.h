#pragma once

#include <string>

#include "battle/popups/BasePauseLayer.h"

namespace peach {

struct S_TaskDate;

/// The battle's pause panel. A boss walks on the spot while the player reads how the level's tasks stand.
class PauseLayer final : public BasePauseLayer {
public:
    void init() override;

private:
    static void showTasks(const Widget& board);
    static std::string taskCompleteState(const S_TaskDate& task);

    void resumeLevel() override;
    void freeLevel() override;
    Scene* createRestartScene() const override;
    Scene* createMenuScene() const override;

    Widget* panel = nullptr;
    std::string bossName;
};

}  // namespace peach
