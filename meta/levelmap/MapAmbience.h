#pragma once

#include <string_view>

#include "platform/core/Geometry.h"

namespace peach {

class Node;
class ParticleSystem;

/// The weather of the level map: clouds that drift by for ever, and the fireflies, petals or embers of the land that
/// the wheel is turned to.
class MapAmbience {
public:
    explicit MapAmbience(Node& customsPanel);

    void follow(float wheelAngle);

private:
    struct Effect {
        std::string_view file;
        Vec2 position;
        int z;
        ParticleSystem* running = nullptr;

        void remove();
        void dieAway();
    };

    void addClouds();
    void showOnly(Effect& wanted);

    Node& sky;
    Effect firefliesEffect{"Particle/fireflies.plist", {240, 200}, 50};
    Effect flowerEffect{"Particle/flower.plist", {420, 870}, 50};
    Effect fireEffect{"Particle/fire.plist", {240, 200}, 0};
};

}  // namespace peach
