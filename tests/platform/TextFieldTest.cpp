/*
 * Types into text fields through the shared TextInput, as a keyboard would, and checks the text
 * and what the delegate was told. Deletions are noted with "-", insertions with "+", refused ones
 * included.
 */
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextInput.h"
#include "tests/platform/StagedTest.h"

namespace peach {
namespace {

using testing::ElementsAre;

/// The fixture is the field's delegate, and refuses digits.
class TextFields : public StagedTest, public TextFieldDelegate {
protected:
    TextFields() { field->setDelegate(this); }

    bool onTextFieldAttachWithIME(TextField& /*field*/) override { return note("attach"); }
    bool onTextFieldDetachWithIME(TextField& /*field*/) override { return note("detach"); }
    bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view text) override { return note("-", text); }
    bool onTextFieldInsertText(TextField& /*field*/, std::string_view text) override {
        // The note comes first, so that a refused text is heard as well.
        return note("+", text) && text.find_first_of("0123456789") == std::string_view::npos;
    }

    bool note(std::string what, std::string_view text = {}) {
        heard.push_back(what.append(text));
        return true;
    }

    TextField* field = scene->addChild(make<TextField>());
    TextInput& keyboard = TextInput::getInstance();
};

TEST_F(TextFields, TheDelegateHearsEachEditAndMayRefuseIt) {
    keyboard.insert("lost");
    field->attachWithIME();
    // The field is still empty, so the delegate is not asked.
    keyboard.erase();
    keyboard.insert("a悟空");
    keyboard.insert("7");
    keyboard.erase();
    // The newline is offered to the delegate but not stored. It ends the input, so "c" and what
    // follows are lost.
    keyboard.insert("b\nc");
    keyboard.insert("lost");

    // Erasing took the whole ideograph, not one of its bytes.
    EXPECT_EQ(field->getText(), "a悟b");
    EXPECT_THAT(heard, ElementsAre("attach", "+a悟空", "+7", "-空", "+b", "+\n", "detach"));
    EXPECT_FALSE(keyboard.isActive());
}

TEST_F(TextFields, AVariationSelectorIsKeptOnlyAfterWhatItCanVaryEvenInAnEditOfItsOwn) {
    field->attachWithIME();
    // The first selector has nothing before it, the second of the pair follows another selector,
    // and the last follows a space: all three are dropped before the delegate hears of them.
    for (const char* typed : {"\ufe0f", "\u2764", "\ufe0f", "\ufe0f", " \ufe0f"}) keyboard.insert(typed);

    EXPECT_EQ(field->getText(), "\u2764\ufe0f ");
    EXPECT_THAT(heard, ElementsAre("attach", "+\u2764", "+\ufe0f", "+ "));
}

TEST_F(TextFields, OneFieldAtATimeHasTheKeyboardAndOnlyWhileOnTheStage) {
    auto* other = scene->addChild(make<TextField>());
    field->attachWithIME();
    other->attachWithIME();
    keyboard.insert("x");
    EXPECT_EQ(other->getText(), "x");
    // Both notes come from `field`, since `other` has no delegate.
    EXPECT_THAT(heard, ElementsAre("attach", "detach"));

    other->removeFromParent();
    EXPECT_FALSE(keyboard.isActive());
}

}  // namespace
}  // namespace peach
