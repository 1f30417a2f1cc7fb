/*
 * Plays the effects of a win as actions queued on the nodes handed in, so a call returns at once
 * and the show unfolds over later frames. Stars wait out their own turns, so a caller can stamp
 * them together and still see them land one by one. The nodes must outlive their actions, because
 * the callbacks hold them by reference.
 */
#include "battle/popups/Celebration.h"

#include <array>
#include <cmath>
#include <vector>

#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

constexpr std::string_view kSparks = "Particle/result.plist";

constexpr std::array kStarChimes{Sfx::FirstStar, Sfx::SecondStar, Sfx::ThirdStar};
constexpr float kStampSeconds = 0.06f;
constexpr Vec2 kSocketCentre{65, 61.5f};
constexpr Vec2 kJolt{0, -2};
constexpr float kJoltSeconds = 0.05f;

constexpr int kFireworkWaves = 10;
constexpr int kRocketsPerWave = 3;
constexpr float kWaveSeconds = 0.4f;
constexpr Vec2 kSkyCentre{240, 600};
constexpr Size kSky{400, 300};

void landStar(Node& star, Sfx chime) {
    playSound(chime);
    // The second move undoes the first, so the running scene ends where it began.
    Stage::getInstance().getRunningScene()->run(sequence(moveBy(kJolt, kJoltSeconds), moveBy(-kJolt, kJoltSeconds)));

    auto* sparks = star.getParent()->addChildAt(kSocketCentre, make<ParticleSystem>(kSparks));
    sparks->setSpeed(400);
    sparks->setLife(0.4f);
}

// A whole-number offset around zero: with a span of 400, a draw of 0.25 gives 100 - 200 = -100.
float scatter(float span) {
    return std::trunc(randomUnit() * span - span / 2);
}

}  // namespace

void stampStar(Node& star, std::size_t turn) {
    // A turn beyond the last chime repeats the third one instead of reading past the array.
    const Sfx chime = kStarChimes[std::min(turn, kStarChimes.size() - 1)];
    star.setScale(3);
    star.run(sequence(delay(static_cast<float>(turn) * kStarInterval), show(), scaleTo(1, kStampSeconds),
                      call([&star, chime] { landStar(star, chime); })));
}

void launchFireworks(Node& panel) {
    // Where every rocket bursts is drawn as the show begins, so that the draws of chance after it do not hang on how
    // much of the show is seen; each wave then goes up in its turn.
    std::vector<Vec2> places(static_cast<std::size_t>(kFireworkWaves) * kRocketsPerWave);
    for (Vec2& place : places) place = kSkyCentre + Vec2{scatter(kSky.width), scatter(kSky.height)};
    // The count of launched rockets lives in the lambda and runs on from wave to wave: the second
    // wave takes places 3 to 5, and ten waves use up the 30 places exactly.
    const auto launchWave = [&panel, places = std::move(places), launched = std::size_t{0}]() mutable {
        for (int rocket = 0; rocket < kRocketsPerWave; ++rocket) {
            panel.addChildAt(places[launched++], make<ParticleSystem>(kSparks))->setScale(1.5f);
        }
    };
    panel.run(repeat(kFireworkWaves, sequence(call(launchWave), delay(kWaveSeconds))));
}

void slamIn(Node& node) {
    node.setVisible(true);
    node.setScale(2);
    node.run(scaleTo(1, kSlamSeconds));
}

}  // namespace peach
