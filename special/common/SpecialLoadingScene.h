#pragma once

#include <vector>

#include "foundation/ui/BaseLoadingLayer.h"

namespace peach {

class SpecialGamingDate;

/// The way into a mini-game: it resets the play state, registers the animations, and builds the layers and the scene.
class SpecialLoadingScene : public BaseLoadingLayer {
protected:
    explicit SpecialLoadingScene(SpecialGamingDate& state) : game(state) {}

    /// Resets the play state. False if the game's data file has nothing to play, which leads back to the map.
    virtual bool prepareGame();

    /// Registers the animations that only this game needs.
    virtual void loadTargets() = 0;

    virtual BaseLayer* createMonsterLayer() const = 0;
    virtual BaseLayer* createIconLayer() const = 0;
    virtual BaseLayer* createGunLayer() const = 0;
    virtual BaseLayer* createGameScene() const = 0;

private:
    void loading() final;
    void giveUp();

    SpecialGamingDate& game;
    std::vector<Ref<BaseLayer>> layers;  ///< kept alive until the scene takes them
};

/// The loading screen of the game that is made of these classes. Each is constructed from the play state.
template <class State, class Field, class Hud, class Launcher, class Frame>
class LoadingSceneOf : public SpecialLoadingScene {
public:
    LoadingSceneOf() : SpecialLoadingScene(State::getInstance()) {}

private:
    BaseLayer* createMonsterLayer() const final { return make<Field>(State::getInstance()); }
    BaseLayer* createIconLayer() const final { return make<Hud>(State::getInstance()); }
    BaseLayer* createGunLayer() const final { return make<Launcher>(State::getInstance()); }
    BaseLayer* createGameScene() const final { return make<Frame>(State::getInstance()); }
};

}  // namespace peach
