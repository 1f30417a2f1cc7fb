#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/nodes/ParticleRecipe.h"
#include "platform/scene/Node.h"

namespace peach {

/// Sparks, petals or flames as a particle file describes them. It starts to emit in its first frame on the stage.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Removes the living particles and starts again.
    void reset();

    /// Emits no more; the living particles live out their time.
    void stop() { emitting = false; }

    /// Replace the file's mean speed and life. They are meant to be called before the system starts.
    void setSpeed(float speed) { recipe.speed.mean = speed; }
    void setLife(float seconds) { recipe.life.mean = seconds; }

    std::size_t getParticleCount() const;

protected:
    void update() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    /// All else about a particle follows from its seed and its age, and is worked out only when it is drawn.
    struct Particle {
        std::uint32_t seed;
        double birth;
        float life;
        Vec2 emitter;  ///< where the system stood on the screen at its birth
    };

    void emit(int count, float spacing);
    float ageOf(const Particle& particle) const { return static_cast<float>(clock - particle.birth); }
    void drawParticle(Canvas& canvas, const Particle& particle, const DrawState& state) const;

    ParticleRecipe recipe;
    std::deque<Particle> particles;
    double clock = 0;
    float owed = 0;
    bool emitting = true;
};

}  // namespace peach
