// A speaking character, whose text is typed out. A tap shows the whole text, and the next one closes it.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerTutorialDialog : public Zan_LayerWindow {
public:
    enum class Speaker { left, right };

    /// Says the guide's current step. Closing completes the step.
    Zan_LayerTutorialDialog();
    /// Says a line of a story, and closes by itself after a while.
    Zan_LayerTutorialDialog(std::string_view text, Speaker speaker);

    /// What closing calls instead of completing a step.
    void setCallBack(std::function<void()> onClose) { onClose_ = std::move(onClose); }

private:
    void bind(LayoutBinder& layout) override;
    void say(std::string_view text, Speaker speaker);
    void tickShowText();
    void OnAnimationOver();
    void onCloseClicked();
    bool isTyping() const;

    std::string text_;
    size_t charactersShown_ = 0;
    std::function<void()> onClose_;
    Member<Node> left_;
    Member<Node> right_;
    Member<Label> label_;
    Member<Menu> menu_;
};
