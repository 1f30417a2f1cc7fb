/*
 * Fills and shows the panel of one battle level. The constructor adds the power icons and empty
 * task labels to a panel that it is given, once, and leaves it hidden. Each open() then rewrites
 * the same widgets for another level, so whatever varies between levels has to be set there every
 * time.
 */
#include "meta/levelmap/CampaignPanel.h"

#include "foundation/data/Tool.h"
#include "foundation/data/UserInfo.h"
#include "foundation/ui/ArmatureOwner.h"
#include "meta/common/PowerIcon.h"
#include "platform/nodes/Label.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kPowerIcons = 5;
constexpr int kPowerIconZ = 10;
// The icons stand in a row from x 230 to 230 + 4 * 35 = 370.
constexpr Vec2 kFirstPowerIcon{230, 555};
constexpr Vec2 kPowerIconStep{35, 0};

constexpr Vec2 kFirstTask{242, 437};
constexpr Vec2 kTaskStep{0, -36};
constexpr float kTaskFontSize = 18;
constexpr float kTaskScale = 0.8f;
constexpr float kTaskWidth = 165;

constexpr Color kEarnedColor{114, 216, 0};

Label* makeTaskLabel() {
    auto* label = make<Label>("", kTaskFontSize);
    label->setBox({kTaskWidth, 0});
    label->setScale(kTaskScale);
    label->setAnchor(anchor::kLeft);
    return label;
}

}  // namespace

CampaignPanel::CampaignPanel(Widget& panel, ArmatureOwner& owner) : normalPanel(panel) {
    for (int icon = 0; icon < kPowerIcons; ++icon) {
        const Vec2 at = kFirstPowerIcon + kPowerIconStep * static_cast<float>(icon);
        owner.addArmatureAt(at, makePowerIcon(), &panel, kPowerIconZ);
    }
    // The labels run downwards, at y 437, 401 and 365. Each is taken by reference, so that the
    // loop fills taskLabels itself.
    for (Vec2 at = kFirstTask; Label * &label : taskLabels) {
        label = panel.addChildAt(at, makeTaskLabel());
        at += kTaskStep;
    }
    close();
}

void CampaignPanel::open(const S_CustomInfo& level) {
    // The level must have its definition attached, as customDate is followed without a check.
    const S_CustomDate& definition = *level.customDate;
    normalPanel.setVisible(true);
    normalPanel.find<TextAtlas>("border/number")->setNumber(definition.customId);
    // Goes over the labels and not the tasks: with two tasks the third label is emptied, where it
    // would otherwise keep the text of the level shown before.
    for (std::size_t task = 0; task < taskLabels.size(); ++task) {
        taskLabels[task]->setText(task < definition.tasks.size() ? Tool::getCustomTaskString(definition.tasks[task])
                                                                 : "");
    }
    showBonus(definition.bonus, level.stars >= kMaxStars);
}

void CampaignPanel::close() {
    normalPanel.setVisible(false);
}

void CampaignPanel::showBonus(Enum_Bonuses bonus, bool earned) {
    const std::string folder = "FruitUI/selectCustoms/normalCustom/";
    const Widget* line = normalPanel.find("border/rewardInfoBorder");
    line->find<ImageView>("dot")->setPicture(folder + (earned ? "dot_1.png" : "dot_2.png"));
    line->find<ImageView>("tag")->setPicture(folder + (earned ? "tick.png" : "suo.png"));

    auto* bonusInfo = line->find<Text>("info");
    bonusInfo->setTextColor(earned ? kEarnedColor : colors::kWhite);
    // The text is found by the number of the enum value, so a bonus with value 2 reads
    // "bonuses_2". Renumbering the enum would change the texts.
    bonusInfo->setText(Tool::readXmlString("fonts/bonuses.xml", "bonuses_" + std::to_string(toInt(bonus))));
}

}  // namespace peach
