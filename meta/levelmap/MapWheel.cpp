/*
 * Turns the map pieces together about one hub and shows the two that are in view. mapAngle is the
 * angle at rest: turnTo and glideBy change it, while holdAt only moves the picture.
 */
#include "meta/levelmap/MapWheel.h"

#include <algorithm>

#include "meta/levelmap/NumberedWidgets.h"

namespace peach {
namespace {

constexpr Vec2 kHub{screen::kCentre.x, 0};
constexpr float kPieceDegrees = 180;
constexpr float kSeekStep = 10;

bool hasPassedTheTop(const Node& landmark) {
    const Vec2 at = landmark.getWorldPosition();
    // A piece two places away lies at the same angle as a visible one, so a landmark on a hidden
    // piece could seem to be in view.
    return landmark.getParent()->isVisible() && at.x <= kHub.x && at.y >= kHub.y;
}

}  // namespace

MapWheel::MapWheel(const Widget& customsPanel) : mapPieces(findNumbered(customsPanel, "map_")) {
    for (Widget* piece : mapPieces) piece->setPosition(kHub);
    turnTo(0);
}

float MapWheel::clamped(float angle) {
    return std::clamp(angle, kLastAngle, 0.f);
}

void MapWheel::turnTo(float angle) {
    mapAngle = clamped(angle);
    holdAt(mapAngle);
}

void MapWheel::holdAt(float angle) const {
    for (Widget* piece : mapPieces) piece->setRotation(angle);
    showPiecesFor(angle);
}

void MapWheel::seek(const Node& landmark) {
    do {
        // turnTo stops at kLastAngle, and the loop ends there even if the landmark never comes by.
        turnTo(mapAngle - kSeekStep);
    } while (!hasPassedTheTop(landmark) && mapAngle > kLastAngle);
}

void MapWheel::glideBy(float degrees, float seconds) {
    // Nothing is clamped here, so the caller has to keep the sum between kLastAngle and 0.
    mapAngle += degrees;
    showPiecesFor(mapAngle);
    for (Widget* piece : mapPieces) piece->run(rotateBy(degrees, seconds));
}

void MapWheel::showPiecesFor(float angle) const {
    // At -400 this gives 2, which shows the pieces at index 2 and 3, "map_3" and "map_4".
    const int first = static_cast<int>(angle / -kPieceDegrees);
    for (int index = 0; Widget * piece : mapPieces) {
        piece->setVisible(index == first || index == first + 1);
        ++index;
    }
}

}  // namespace peach
