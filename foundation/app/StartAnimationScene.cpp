/*
 * Plays the story as one armature whose frame events drive everything else. onFrameEvent plays
 * sounds, moves the curtain, starts the next act or pauses the story for the player. A pause ends
 * only through its own input, the fire button or a tap anywhere, and that handler resumes
 * playback. The last event opens the title screen.
 */
#include "foundation/app/StartAnimationScene.h"

#include <algorithm>
#include <array>

#include "foundation/app/StartScene.h"
#include "foundation/app/TapPrompt.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/animation/Animations.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"

namespace peach {
namespace {

constexpr std::array kAnimationFiles{"startAnimation/startAnimation", "clickAnimation/clickAnimation"};
constexpr float kCurtainSeconds = 0.25f;

struct SoundCue {
    std::string_view event;
    Sfx sound;
};

constexpr std::array<SoundCue, 9> kSoundCues{{
    {"playShotSound", Sfx::Launch},
    {"playHurtSound", Sfx::StoryHit},
    {"playHurtSound2", Sfx::BullKingDeath},
    {"playHurtSound3", Sfx::StoryCrash},
    {"playChuanYunJian", Sfx::StorySignalArrow},
    {"playTalkSound", Sfx::StoryTalk},
    {"playTalkSound2", Sfx::StoryTalk},
    {"playTalkSound3", Sfx::StoryTalk},
    {"start3Talk3", Sfx::StoryTalk},
}};

}  // namespace

Scene* StartAnimationScene::createScene() {
    return make<Scene>(make<StartAnimationScene>());
}

void StartAnimationScene::init() {
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Title);
    // The armatures below are built from these files, so loading comes first.
    for (const char* file : kAnimationFiles) Animations::getInstance().load(file);

    addChildAt(screen::kCentre, make<Sprite>("FruitUI/start/startBG.jpg"));
    story = addArmatureAt(screen::kCentre, make<Armature>("startAnimation", "start_1"), this);
    story->onFrameEvent(this, &StartAnimationScene::onFrameEvent);

    // A transparent image, enlarged seven times, serves as the touch area around the finger. Its
    // opacity stays at 0; visibility alone switches it on.
    fireButton = addChildAt({240, 570}, make<Button>("white.png"), 2);
    fireButton->setScale(7);
    fireButton->setOpacity(0);
    fireButton->setVisible(false);
    fireButton->onClick(this, &StartAnimationScene::touchFire);

    finger = addArmatureAt({240, 510}, make<Armature>("clickAnimation"), this);
    finger->setVisible(false);
    prompt = addChild(make<TapPrompt>("FruitUI/start/clickScreen1.png"));

    // The curtain only darkens: if it swallowed touches, the taps that the story waits for would never arrive.
    curtain = addChild(make<ShieldLayer>(ShieldLayer::kClear));
    curtain->setBlocking(false);

    // Starts disabled, so that a tap while the story is running neither clicks nor resumes
    // anything.
    touchListener = listenToTouches({.began = std::bind_front(&StartAnimationScene::onTouchBegan, this),
                                     .ended = std::bind_front(&StartAnimationScene::onTouchEnded, this),
                                     .enabled = false});
}

void StartAnimationScene::onFrameEvent(std::string_view event) {
    // The sound is looked up apart from the branches below, because one event may need both:
    // start3Talk3 plays the talking sound and then waits for a tap. An event without a cue is
    // simply silent.
    const auto* cue = std::ranges::find(kSoundCues, event, &SoundCue::event);
    if (cue != kSoundCues.end()) playSound(cue->sound);

    if (event == "changeOpacity") {
        curtain->run(fadeIn(kCurtainSeconds));
    } else if (event == "changeStart2") {
        beginAct("start_2");
    } else if (event == "start2Pause") {
        waitForFire();
    } else if (event.starts_with("start2Talk") || event.starts_with("start3Talk")) {
        // The prefix covers all numbered lines of acts two and three. The playTalkSound events
        // don't match it, so they make a sound without stopping the story.
        waitForTap();
    } else if (event == "changeStart3") {
        // The third act begins from within the sequence, once the screen is fully dark, so the cut
        // between the acts is not seen.
        curtain->run(sequence(fadeIn(kCurtainSeconds), call([this] { beginAct("start_3"); })));
    } else if (event == "changeStart4") {
        showTitle();
    }
}

void StartAnimationScene::beginAct(std::string_view movement) {
    // The fade has to stop before the opacity is reset, or a fade still running would darken the
    // new act again.
    curtain->stopAllActions();
    curtain->setOpacity(0);
    story->play(movement, Loop::Once);
}

void StartAnimationScene::waitForFire() {
    // The finger and button are shown before the story stops, as nothing but a click on that
    // button resumes it from here.
    finger->setVisible(true);
    finger->play("click");
    fireButton->setVisible(true);
    story->pausePlayback();
}

void StartAnimationScene::waitForTap() {
    touchListener->enabled = true;
    prompt->setVisible(true);
    story->pausePlayback();
}

void StartAnimationScene::showTitle() {
    Stage::getInstance().run(StartScene::createScene());
    for (const char* file : kAnimationFiles) Animations::getInstance().unload(file);
}

void StartAnimationScene::touchFire() {
    playSound(Sfx::ButtonClick);
    // Button and finger are removed for good, so the story can wait for fire only once.
    fireButton->removeFromParent();
    removeArmatureFromParent(finger);
    story->resumePlayback();
}

void StartAnimationScene::onTouchEnded(const Touch& /*touch*/) {
    playSound(Sfx::ButtonClick);
    // Disabled until the next waitForTap, so a second quick tap can't resume the story again.
    touchListener->enabled = false;
    prompt->setVisible(false);
    story->resumePlayback();
}

}  // namespace peach
