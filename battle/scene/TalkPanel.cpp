/*
 * Puts together the panel for one line of talk, with the speaker's head, the words and the prompt
 * on a border, and waits for the tap from the start.
 */
#include "battle/scene/TalkPanel.h"

#include "foundation/data/Tool.h"
#include "platform/nodes/Label.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

Sprite* makeSpeaker(const S_MonsterTalk& line) {
    auto* head = make<Sprite>(Tool::formatString("talk/head_%d.png", line.headId));
    head->setAnchor(anchor::kBottomLeft);
    // Expression 0 means the bare head. Otherwise head 3 with expression 2 lays expression_3_2.png
    // over head_3.png, and the shared bottom left corner keeps the two aligned.
    if (line.expressionId != 0) {
        const std::string face = Tool::formatString("talk/expression_%d_%d.png", line.headId, line.expressionId);
        head->addChild(make<Sprite>(face))->setAnchor(anchor::kBottomLeft);
    }
    return head;
}

Label* makeWords(const S_MonsterTalk& line) {
    // Head 3 and talk 12 give the key 3_12.
    const std::string key = Tool::formatString("%d_%d", line.headId, line.talkId);
    auto* words = make<Label>(Tool::readXmlString("fonts/conversation.xml", key), 15);
    words->setBox({240, 0});
    return words;
}

/// A nodding arrow, which asks for the tap.
Sprite* makePrompt() {
    constexpr Vec2 kNod{0, 4};
    auto* arrow = make<Sprite>("talk/continueTag.png");
    arrow->run(repeatForever(sequence(moveBy(kNod, 0.4f), moveBy(-kNod, 0.4f))));
    return arrow;
}

}  // namespace

TalkPanel::TalkPanel(const S_MonsterTalk& line, Callback next) {
    auto* talkBorder = addChildAt({240, 0}, make<Sprite>("talk/border.png"));
    talkBorder->setAnchor(anchor::kBottom);
    talkBorder->addChildAt({325, 7}, makeSpeaker(line));
    talkBorder->addChildAt({180, 60}, makeWords(line));
    talkBorder->addChildAt({308, 22}, makePrompt());

    awaitTap([this, next = std::move(next)] {
        // The panel leaves the scene before next runs. The callback outlives this removal because
        // TapCatcher has already moved it out of the node.
        removeFromParent();
        next();
    });
}

}  // namespace peach
