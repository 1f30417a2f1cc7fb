#pragma once

#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

namespace peach {

class TextField;

/// The keyboard focus. The window feeds it what is typed, which is lost unless a text field is attached.
class TextInput final : public Singleton<TextInput> {
public:
    /// Whether a field is attached, so that the system's keyboard should be open.
    bool isActive() const;

    void insert(std::string_view text);
    void erase();
    void enter() { insert("\n"); }

private:
    friend class TextField;

    Weak<TextField> focus;
};

}  // namespace peach
