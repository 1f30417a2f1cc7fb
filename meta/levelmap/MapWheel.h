#pragma once

#include <vector>

namespace peach {

class Node;
class Widget;

/// The world of the level map: half discs that turn together about the bottom centre of the screen. Each continues the
/// one before it, so the journey is several turns long, and only the two that are passing by are shown.
class MapWheel {
public:
    /// The wheel turns anticlockwise from 0, and ends here.
    static constexpr float kLastAngle = -1183;

    /// Takes the pieces "map_1", "map_2" and so on of the panel.
    explicit MapWheel(const Widget& customsPanel);

    static float clamped(float angle);

    float getAngle() const { return mapAngle; }

    /// Brings the wheel to rest at an angle, or at the end that lies before it.
    void turnTo(float angle);

    /// Shows the wheel at an angle while a finger holds it. Its angle at rest stays.
    void holdAt(float angle) const;

    /// Turns on, by at least one step, until a node on the wheel is in the left half of the screen.
    void seek(const Node& landmark);

    /// Turns on by `degrees` over time. The angle at rest is the new one at once.
    void glideBy(float degrees, float seconds);

private:
    void showPiecesFor(float angle) const;

    std::vector<Widget*> mapPieces;
    float mapAngle = 0;
};

}  // namespace peach
