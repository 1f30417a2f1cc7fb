/*
 * Emits particles over time and draws each from its seed and its age, so that no current position
 * or colour is stored between frames. update moves the clock, drops expired particles from the
 * front and adds new ones at the back, oldest first. draw then repeats each particle's rolls from
 * its seed. A reset sets the clock back to 0, which brings the burst again.
 */
#include "platform/nodes/ParticleSystem.h"

#include <algorithm>
#include <random>

namespace peach {
namespace {

constexpr std::size_t kMostParticles = 2000;

/// Draws a particle's traits. The same seed gives the same ones, in the same order.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    float roll(ParticleRecipe::Spread spread) {
        const float share = static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
        return spread.mean + spread.variance * (2 * share - 1);
    }

private:
    std::minstd_rand generator;
};

/// Particles have a generator of their own, so that they never disturb the game's chance.
std::uint32_t nextSeed() {
    static std::mt19937 seeds;
    return static_cast<std::uint32_t>(seeds());
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return toByte(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe(ParticleRecipe::load(file)) {
    setUpdating(true);
}

void ParticleSystem::reset() {
    particles.clear();
    clock = 0;
    owed = 0;
    emitting = true;
}

std::size_t ParticleSystem::getParticleCount() const {
    // An expired particle stays queued while one with a longer life is in front of it, so the age
    // is checked again here.
    return std::ranges::count_if(particles, [this](const Particle& each) { return ageOf(each) < each.life; });
}

void ParticleSystem::update() {
    if (emitting && clock == 0) emit(static_cast<int>(recipe.burst), 0.f);
    clock += kFrameSeconds;
    while (!particles.empty() && ageOf(particles.front()) >= particles.front().life) particles.pop_front();
    if (!emitting) return;

    owed += recipe.rate * kFrameSeconds;
    // The fraction is carried over: 1.5 particles a frame give 1, then 2. Two that are due
    // together are born half a frame apart, the last at the present clock.
    if (const float due = std::floor(owed); due > 0) {
        owed -= due;
        emit(static_cast<int>(due), kFrameSeconds / due);
    }
    if (recipe.duration >= 0 && clock >= recipe.duration) stop();
}

void ParticleSystem::emit(int count, float spacing) {
    const Vec2 emitter = recipe.follow ? Vec2{} : toWorld({});
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        const double birth = clock - static_cast<float>(count - 1) * spacing;
        // The life has a seed of its own; from the kept seed it would share its roll with x, the
        // first trait drawn.
        particles.push_back({nextSeed(), birth, Dice(nextSeed()).roll(recipe.life), emitter});
    }
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
    if (!recipe.picture || recipe.picture->getSize().width <= 0) return;
    DrawState atBirth = state;
    for (const Particle& particle : particles) {
        if (!recipe.follow) atBirth.transform.origin = particle.emitter;
        if (ageOf(particle) < particle.life) drawParticle(canvas, particle, atBirth);
    }
}

void ParticleSystem::drawParticle(Canvas& canvas, const Particle& particle, const DrawState& state) const {
    const float age = ageOf(particle);
    // draw passes only particles younger than their life, so the life is above 0 and the share
    // stays below 1.
    const float share = age / particle.life;
    // Each frame repeats the same rolls in the same order. A roll made only in some frames would
    // shift the traits after it, and the particle would jump.
    Dice dice(particle.seed);
    const auto overLife = [&](ParticleRecipe::Spread start, ParticleRecipe::Spread end) {
        // Rolled in its own statement, because the order in which function arguments are evaluated
        // is not fixed.
        const float first = dice.roll(start);
        return std::lerp(first, dice.roll(end), share);
    };
    const auto atRate = [&](ParticleRecipe::Spread start, ParticleRecipe::Spread rate) {
        const float first = dice.roll(start);
        return first + dice.roll(rate) * age;
    };

    const Vec2 start{dice.roll(recipe.x), dice.roll(recipe.y)};
    const Vec2 gravity{dice.roll(recipe.gravityX), dice.roll(recipe.gravityY)};
    const float angle = toRadians(dice.roll(recipe.angle));
    const Vec2 flight = Vec2{std::sin(angle), std::cos(angle)} * atRate(recipe.radius, recipe.speed);
    const float turn = atRate(recipe.rotation, recipe.spin);

    const Size size = recipe.picture->getSize();
    const float zoom = std::max(overLife(recipe.startSize, recipe.endSize), 0.f) / size.width;
    // With a fadeIn of 0.2, a share of 0.1 gives half the opacity; a fadeIn of 0 never reaches the
    // division.
    const float appearing = share < recipe.fadeIn ? share / recipe.fadeIn : 1;
    const Tint look{mix(recipe.startColor, recipe.endColor, share),
                    toByte(overLife(recipe.startOpacity, recipe.endOpacity) * appearing * kOpaque)};

    const auto placed = Transform::place(start + flight + gravity * (age * age / 2), turn, {zoom, zoom}, size.centre());
    canvas.draw(*recipe.picture, {{}, size}, {state.transform * placed, state.tint * look}, recipe.blend);
}

}  // namespace peach
