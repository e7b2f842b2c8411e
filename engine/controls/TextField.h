// Text that the keyboard edits, wrapped in the field's size. Its owner says when editing begins.
#pragma once

#include <string>

#include "engine/controls/Keyboard.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Anchored at its centre. Editing ends on return, on a touch elsewhere and when the field exits.
class TextField : public Layer {
public:
    using Callback = std::function<void()>;
    /// Gets the text about to be appended ("\n" for return) and answers whether it may be.
    using InsertFilter = std::function<bool(std::string_view inserted)>;

    TextField();
    ~TextField() override;

    const std::string& getText() const { return text_; }
    /// Calls no callback and ignores the maximum length.
    void setText(std::string text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    void setFontSize(float size);
    /// The colour of the text.
    void setColor(Color color) override;
    /// The label that shows the text or the placeholder; for its alignment.
    Label* getLabel() const { return label_; }

    /// In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    bool isPassword() const { return password_; }
    void setPassword(bool password);
    InputMode getInputMode() const { return inputMode_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }

    bool isEditing() const { return keyboard().getFocus() == this; }
    void beginEditing();
    void endEditing();

    void setInsertFilter(InsertFilter filter) { insertFilter_ = std::move(filter); }
    void setOnBegan(Callback callback) { onBegan_ = std::move(callback); }
    void setOnChanged(Callback callback) { onChanged_ = std::move(callback); }
    void setOnEnded(Callback callback) { onEnded_ = std::move(callback); }
    /// After the ended callback, when it was the return key that ended editing.
    void setOnReturn(Callback callback) { onReturn_ = std::move(callback); }

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    /// Places the label after its text or the field's size has changed.
    virtual void placeLabel();

private:
    friend class Keyboard;

    void loseFocus();
    void insert(std::string_view typed);
    void append(std::string_view typed);
    void deleteBackward();
    void setComposition(std::string_view text);
    void showText();

    std::string text_;
    std::string placeholder_;
    std::string composition_;
    Ref<Label> label_;
    Ref<Layer> outsideTouches_;
    InsertFilter insertFilter_;
    Callback onBegan_;
    Callback onChanged_;
    Callback onEnded_;
    Callback onReturn_;
    Color placeholderColor_{150, 150, 160};
    InputMode inputMode_ = InputMode::any;
    int maxLength_ = 0;
    bool password_ = false;
};

}  // namespace engine
