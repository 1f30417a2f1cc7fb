/*
 * Runs frames, input and changes of scene. `fadeTo` only records a request; `step` turns it into a
 * fade once none is under way. During the fade both scenes are on the stage, and `draw` picks the
 * one to show.
 */
#include "platform/scene/Stage.h"

#include <utility>

#include "platform/core/Memory.h"
#include "platform/graphics/Canvas.h"

namespace peach {

Stage::Stage() : overlay(make<Layer>()) {
    overlay->enterStage();
}

Stage::~Stage() {
    clear();
}

void Stage::run(Scene* scene) {
    dismissScenes();
    running = scene;
    running->enterStage();
}

void Stage::fadeTo(Scene* scene, float seconds) {
    // At least one frame long, since `draw` divides by the duration.
    requested = {scene, std::max(toTicks(seconds), kTicksPerFrame)};
}

void Stage::stopLoop() {
    // The release of a finger that is down now would never arrive.
    touch(TouchPhase::Cancelled, lastTouch);
    // Set after the cancel, which `takesInput` would otherwise turn away.
    loopStopped = true;
}

void Stage::touch(TouchPhase phase, Vec2 location) {
    lastTouch = location;
    if (takesInput()) input.touch(*running, phase, location);
}

void Stage::releaseKey(KeyCode key) {
    if (takesInput()) input.releaseKey(*running, key);
}

void Stage::scroll(Vec2 location, Vec2 notches) {
    if (takesInput()) input.scroll(*running, location, notches);
}

void Stage::step() {
    if (loopStopped || ended) return;
    for (const auto& service : services) service();
    Scheduler::getInstance().runFrame();
    // The old fade advances before a new one begins, so a waiting request starts in the step that
    // ends the fade, and a new fade is first drawn at progress 0.
    if (fade) advanceFade();
    if (requested && !fade) beginRequestedFade();
    Object::collectGarbage();
    if (std::exchange(hasDismissed, false)) giveBackFreedMemory();
}

void Stage::draw(Canvas& canvas) {
    const float progress = fade ? static_cast<float>(fade->elapsed) / static_cast<float>(fade->duration) : 1;
    if (Scene* shown = progress < 0.5f ? fade->leaving : running) shown->visit(canvas, {});
    if (fade) {
        // Peaks halfway, where the scenes swap behind full black: progress 0.25 gives darkness 0.5
        // and an opacity of 127.
        const float darkness = 1 - std::abs(2 * progress - 1);
        canvas.fill(screen::kBounds, {{}, {colors::kBlack, static_cast<std::uint8_t>(darkness * kOpaque)}});
    }
    overlay->visit(canvas, {});
}

void Stage::clear() {
    dismissScenes();
    overlay->removeAllChildren();
}

void Stage::dismissScenes() {
    input.forgetTouch();
    if (fade) dismiss(fade->leaving);
    dismiss(running);
    fade.reset();
    // Comes after the dismissals, so a change asked for in an `onExit` is dropped as well.
    requested.reset();
    running = nullptr;
}

void Stage::dismiss(Scene* scene) {
    if (!scene) return;
    scene->removeFromParent();
    hasDismissed = true;
}

bool Stage::takesInput() const {
    return running && !isChangingScene() && !loopStopped && !ended;
}

void Stage::advanceFade() {
    fade->elapsed += kTicksPerFrame;
    if (fade->elapsed < fade->duration) return;
    dismiss(fade->leaving);
    fade.reset();
}

void Stage::beginRequestedFade() {
    // Taken out before the scene enters, so a `fadeTo` from its `onEnter` is kept for later.
    const Request request = *std::exchange(requested, std::nullopt);
    input.forgetTouch();
    fade = {std::exchange(running, request.scene), request.duration};
    running->enterStage();
}

}  // namespace peach
