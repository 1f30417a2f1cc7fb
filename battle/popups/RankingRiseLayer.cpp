/*
 * Prepares the old and the new standing out of sight, then reveals them piece by piece. The calls
 * must come in order: `init` makes the layer transparent, `initRise` loads and fills the panel,
 * and `startAnimation` brings it on, relying on the widgets that `initRise` found. The layer stays
 * until its return button is clicked.
 */
#include "battle/popups/RankingRiseLayer.h"

#include "battle/popups/Celebration.h"
#include "foundation/data/UserInfo.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/leaderboards/RankRow.h"
#include "platform/animation/Animations.h"
#include "platform/io/Json.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr std::uint8_t kShadeOpacity = 200;
constexpr int kHighestShownRank = 999;
constexpr float kBeatSeconds = 0.5f;
constexpr Vec2 kGlowFromTitle{0, -200};

struct Beat {
    std::string_view widget;
    Sfx sound;
};

// The order here is the order of appearance, and the sound belongs to the moment its widget
// settles.
constexpr Beat kBeats[] = {{"item2", Sfx::Step}, {"up", Sfx::Step}, {"item1", Sfx::RankUp}};

void showPlace(const Widget& row, const S_UserInfo& player, int rank, int score) {
    showStanding(row, {rank, player.avatar, player.nickname, score, rank});
    // Written after `showStanding` to cap the number: rank 4821 reads 999.
    row.find<Text>("rank")->setText(std::to_string(std::min(rank, kHighestShownRank)));
}

}  // namespace

void RankingRiseLayer::init() {
    BaseLayer::init();
    Animations::getInstance().load("moneyTree/moneyTree");
    // Without the cascade, the zero opacity below would hide only the layer itself and leave its
    // children in view.
    setCascadeOpacity(true);
    setOpacity(0);
    addChild(make<ShieldLayer>(kShadeOpacity));
}

void RankingRiseLayer::initRise(const Json& data, int oldScore, int oldRank, const S_UserInfo& profile) {
    root = addChild(loadLayout("FruitUI/rankingRise.json"), 1);
    panel = root->find("Panel_29");
    panel->find("returnBtn")->onClick(this, &RankingRiseLayer::touchReturn);

    showPlace(rankRow(*panel, 1), profile, data["rank"].asInt(), data["score"].asInt());
    showPlace(rankRow(*panel, 2), profile, oldRank, oldScore);
    // `slamIn` makes them visible again, one at a time.
    for (const Beat& beat : kBeats) panel->find(beat.widget)->setVisible(false);
}

void RankingRiseLayer::startAnimation() {
    scheduleOnce(&RankingRiseLayer::reveal, kBeatSeconds);
}

void RankingRiseLayer::reveal() {
    const Vec2 glowPlace = panel->find("rankingRiseTitle")->getPosition() + kGlowFromTitle;
    addArmatureAt(glowPlace, make<Armature>("moneyTree", "BGEffect_2"), this);
    setOpacity(kOpaque);

    float wait = 0;
    for (const Beat& beat : kBeats) {
        wait += kBeatSeconds;
        // The widgets start at 0.5, 1 and 1.5 seconds after the reveal, and the sounds follow 0.3
        // seconds later, when the slam is over. Capturing `beat` by reference is sound because it
        // refers to an element of the constant table, not to a loop copy.
        run(sequence(after(wait, [this, &beat] { slamIn(*panel->find(beat.widget)); }),
                     after(kSlamSeconds, [&beat] { playSound(beat.sound); })));
    }
}

void RankingRiseLayer::touchReturn() {
    freeMemory();
    removeFromParent();
}

}  // namespace peach
