#pragma once

#include <string_view>

#include "platform/widgets/Text.h"

namespace peach {

class TextField;

/// Watches over the editing of a text field. Each question is asked before the change, and true lets it go ahead.
class TextFieldDelegate {
public:
    virtual bool onTextFieldAttachWithIME(TextField& /*field*/) { return true; }
    virtual bool onTextFieldDetachWithIME(TextField& /*field*/) { return true; }

    /// The enter key comes as a line feed of its own. It is never inserted: it ends the editing.
    virtual bool onTextFieldInsertText(TextField& /*field*/, std::string_view /*text*/) { return true; }

    /// `text` is the last character, with all its bytes.
    virtual bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view /*text*/) { return true; }

    /// Called once a frame, before the field is drawn.
    virtual void onVisit(TextField& /*field*/) {}

protected:
    ~TextFieldDelegate() = default;
};

/// A line of text that the keyboard edits at its end, while it is attached to the input method. It takes printable
/// characters only: control characters and bytes that are no part of a well-formed UTF-8 character are left out.
class TextField final : public Text {
public:
    using Text::Text;

    /// The delegate must live for as long as the field is on the stage, as an ancestor does.
    void setDelegate(TextFieldDelegate* value);

    /// Opens the keyboard for this field, taking it from any other.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const;

    void insertText(std::string_view text);
    void deleteBackward();

private:
    void update() override;
    void onExit() override;

    TextFieldDelegate* delegate = nullptr;
};

}  // namespace peach
