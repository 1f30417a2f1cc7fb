#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class LoadingBar;
class Widget;

/// Base of every loading screen: a boss, a tip, and a bar that counts the steps of the work. A subclass overrides
/// `loading` to do its work at the counts it chooses, and then calls the base.
class BaseLoadingLayer : public BaseLayer {
public:
    void init() override;

protected:
    static constexpr int kLastStep = 100;

    /// A scene around a loading screen.
    static Scene* wrapInScene(BaseLoadingLayer* layer);

    /// One step: counts, and asks for the next.
    virtual void loading();

    /// Starts a chain of steps. The screen starts one by itself.
    void beginLoadingAfter(float seconds);

    /// The work of the last step.
    void enterNextScene();

    int loadingCount = 0;
    Ref<Scene> nextScene;  ///< built ahead, and held until the last step

private:
    void addBoss();
    void addTip();

    Widget* panel = nullptr;
    LoadingBar* loadingBar = nullptr;
};

/// The name of one of the five bosses' animations, drawn by chance and registered.
std::string loadRandomBoss();

/// Lets go of the pictures and animations of the screens before. Nodes that still show one keep it.
void purgeCaches();

}  // namespace peach
