/*
 * Puts one random question with a right and a wrong answer on screen, and reports the player's
 * choice to the boss that asked. The tag on a button carries the whole verdict: it selects the
 * answer's text when the quiz is built and is compared when the button is clicked. One answer
 * closes the quiz.
 */
#include "battle/popups/QuestionLayer.h"

#include "enemies/bosses/YinJiao.h"
#include "foundation/data/Tool.h"
#include "platform/core/Random.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr int kQuestions = 20;

// A button's tag, and the number in the key of its text.
constexpr int kRightAnswer = 1;
constexpr int kWrongAnswer = 2;

std::string quizText(const std::string& key) {
    return Tool::readXmlString("fonts/yinJiaoQuestions.xml", key);
}

}  // namespace

QuestionLayer::QuestionLayer(YinJiao& asker) : caster(&asker) {}

void QuestionLayer::init() {
    BaseLayer::init();
    panel = addChild(loadLayout("FruitUI/question.json"))->find("Panel_239");

    // Questions are numbered from 1, so a draw of 6 gives question 7 and the key `question_07`.
    const int question = randomBelow(kQuestions) + 1;
    panel->find<Text>("questionBorder/question")->setText(quizText(Tool::formatString("question_%02d", question)));

    // Tossed anew for each quiz, so that the right answer has no fixed button.
    const bool isRightFirst = randomBelow(2) == 0;
    offerAnswer("Button_1", isRightFirst ? kRightAnswer : kWrongAnswer, question);
    offerAnswer("Button_2", isRightFirst ? kWrongAnswer : kRightAnswer, question);
}

void QuestionLayer::offerAnswer(std::string_view buttonName, int answerTag, int question) {
    Widget* button = panel->find(buttonName);
    button->setTag(answerTag);
    button->find<Text>("answer")->setText(quizText(Tool::formatString("answer_%d_%02d", answerTag, question)));
    button->onClick(this, &QuestionLayer::answer);
}

void QuestionLayer::answer(Widget& button) {
    // The battle goes on meanwhile, so the asker may be gone by now. The answer then goes nowhere,
    // but the quiz still closes.
    if (caster) caster->answer(button.getTag() == kRightAnswer);
    freeMemory();
    removeFromParent();
}

}  // namespace peach
