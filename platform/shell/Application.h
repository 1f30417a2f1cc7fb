#pragma once

namespace peach {

/// What a game tells the platform: how it starts, and what it does when the player leaves and returns.
class Application {
public:
    virtual ~Application() = default;

    /// Runs the first scene.
    virtual void launch() = 0;

    /// The window was minimised.
    virtual void enterBackground() = 0;

    /// The window was restored.
    virtual void enterForeground() = 0;
};

}  // namespace peach
