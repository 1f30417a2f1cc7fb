#pragma once

#include "foundation/ui/BaseLoadingLayer.h"
#include "foundation/ui/JumpScene.h"

namespace peach {

/// A loading screen whose only work is to build the next screen.
class JumpLoadingLayer : public BaseLoadingLayer {
protected:
    virtual Scene* createNextScene() const = 0;

private:
    void loading() final;
};

/// The way from a level, or from a menu, to one of the heavy menus.
class GameEndLoadingScene final : public JumpLoadingLayer {
public:
    static Scene* createScene(Enum_Jump_Scene target);

private:
    void jumpScene(Enum_Jump_Scene target);
    Scene* createNextScene() const override;

    Enum_Jump_Scene jumpTarget = Enum_Jump_Scene::MainMenu;
};

/// The way to the handbook.
class HandbookLoadingScene final : public JumpLoadingLayer {
public:
    static Scene* createScene();

private:
    Scene* createNextScene() const override;
};

}  // namespace peach
