/*
 * Simulates shots tick by tick against moving marks and searches whole degrees for the best place
 * to touch. Both searches rest on followShot(), which reports touched marks to a callback that
 * decides whether the shot goes on. A mark is identified by its address in the caller's vector, so
 * that vector must stay unchanged while results are in use.
 */
#include "tools/driver/autoplay/Ballistics.h"

#include <set>
#include <tuple>

#include "battle/field/Field.h"
#include "battle/shots/FruitShot.h"

namespace peach {
namespace {

// Below 90 degrees a shot always climbs, and followShot() relies on that to end at the top of the
// field.
constexpr int kWidestDegrees = 85;
constexpr int kSafeDegrees = 3;
constexpr float kFingerDistance = 200;

Vec2 touchAt(float degrees) {
    // Zero degrees is straight up and positive angles lean to the right.
    return field::kLauncher + Vec2{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))} * kFingerDistance;
}

/// Neighbouring angles whose shots all end at one mark.
struct Window {
    const Mark* mark = nullptr;
    int from = 0;
    int to = 0;

    float worth() const { return mark ? mark->worth : 0; }

    /// Of two ways to a mark that both leave room for error, the steeper is the shorter.
    auto merit() const { return std::tuple(worth(), std::min(to - from, kSafeDegrees), -std::abs(from + to)); }
};

/// Tells `fliesOn` of every mark that a shot touches in every tick, until that says no.
void followShot(Aim aim, Enum_BulletState kind, const std::vector<Mark>& marks, float delay, auto fliesOn) {
    constexpr Size kSize{FruitShot::kWidth, FruitShot::kWidth};
    Vec2 position = field::kLauncher;
    for (float time = delay + field::kTick;; time += field::kTick) {
        if (FruitShot::isAtWall(position)) aim = aim.mirrored();
        position += aim.direction * FruitShot::stepOf(kind);
        if (position.y > field::kTop) return;

        const Rect shot{position - kSize.centre(), kSize};
        // If a shot touches two marks in the same tick, the one earlier in the list is reported
        // first.
        for (const Mark& mark : marks) {
            if (!mark.box.movedBy(mark.velocity * time).intersects(shot)) continue;
            if ((mark.countsFrom && !mark.countsFrom(position)) || !fliesOn(mark)) return;
        }
    }
}

}  // namespace

const Mark* traceShot(Aim aim, Enum_BulletState kind, const std::vector<Mark>& marks, float delay) {
    const Mark* first = nullptr;
    followShot(aim, kind, marks, delay, [&first](const Mark& mark) {
        first = &mark;
        return false;
    });
    return first;
}

std::optional<Vec2> chooseTouch(Enum_BulletState kind, const std::vector<Mark>& marks, float delay, int leeway) {
    std::vector<Window> windows;
    for (int degrees = -kWidestDegrees; degrees <= kWidestDegrees; ++degrees) {
        const Mark* mark = traceShot(Aim::at(touchAt(static_cast<float>(degrees))), kind, marks, delay);
        // A change of mark opens a new window. Misses form windows too, with a null mark and no
        // worth, so the list is never empty.
        if (windows.empty() || windows.back().mark != mark) windows.push_back({mark, degrees});
        windows.back().to = degrees;
    }
    const Window& best = *std::ranges::max_element(windows, {}, &Window::merit);
    if (best.worth() <= 0 || best.to - best.from < leeway) return {};
    // The middle leaves equal room on both sides: a window from 10 to 13 gives 11.5 degrees.
    return touchAt(static_cast<float>(best.from + best.to) / 2);
}

std::optional<Vec2> choosePiercingTouch(Enum_BulletState kind, const std::vector<Mark>& marks, float delay,
                                        float leastWorth) {
    std::optional<Vec2> best;
    for (int degrees = -kWidestDegrees; degrees <= kWidestDegrees; ++degrees) {
        const Vec2 touch = touchAt(static_cast<float>(degrees));
        std::set<const Mark*> pierced;
        float worth = 0;
        followShot(Aim::at(touch), kind, marks, delay, [&](const Mark& mark) {
            // A shot overlaps the same mark for several ticks, but the set lets its worth count
            // once.
            if (pierced.insert(&mark).second) worth += mark.worth;
            return mark.worth > 0;
        });
        if (worth < leastWorth) continue;
        // The threshold rises to the best sum so far. Starting from 2, sums of 1, 3, 2 and 3 leave
        // the last angle chosen, since equal worth replaces.
        leastWorth = worth;
        best = touch;
    }
    return best;
}

}  // namespace peach
