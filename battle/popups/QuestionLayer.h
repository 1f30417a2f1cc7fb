#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;
class YinJiao;

/// Silver Horn's quiz: a question and two answers. The battle goes on behind it.
class QuestionLayer final : public BaseLayer {
public:
    explicit QuestionLayer(YinJiao& asker);
    void init() override;

private:
    void offerAnswer(std::string_view buttonName, int answerTag, int question);
    void answer(Widget& button);

    Widget* panel = nullptr;
    Weak<YinJiao> caster;
};

}  // namespace peach
