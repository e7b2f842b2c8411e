// The text focus: hosts send what is typed here, and learn here when to show their keyboard.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class TextField;

/// Which keyboard a host should offer. The two numeric modes also refuse other characters.
enum class InputMode { any, email, number, phone, url, decimal, singleLine, ascii };

struct KeyboardRequest {
    bool open = false;
    InputMode mode = InputMode::any;
    bool password = false;
    /// The field in world coordinates, for placing an input method's candidate list.
    Rect area;
};

/// Texts are UTF-8. Without a focus, input is dropped.
class Keyboard {
public:
    using Hook = std::function<void(const KeyboardRequest&)>;

    /// Called whenever the keyboard should open, move to another field or close.
    void setHook(Hook hook) { hook_ = std::move(hook); }
    TextField* getFocus() const { return focus_; }

    /// A line feed in the text acts as the return key.
    void insertText(std::string_view text);
    void deleteBackward();
    void pressReturn() { insertText("\n"); }
    /// What an input method is still composing: shown after the text, but no part of it.
    void setComposition(std::string_view text);
    /// The player put the keyboard away.
    void close();

private:
    friend class TextField;

    void setFocus(TextField* field);

    Hook hook_;
    TextField* focus_ = nullptr;
};

Keyboard& keyboard();

}  // namespace engine
