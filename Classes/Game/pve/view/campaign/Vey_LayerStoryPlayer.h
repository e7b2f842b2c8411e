// Tells a story line by line, typed out beside the speaker's picture. It removes itself at the end.
#pragma once

#include "Game/pve/data/Vey_SynopsisConfig.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerStoryPlayer : public Zan_LayerWindow {
public:
    explicit Vey_LayerStoryPlayer(std::vector<Vey_Plot> plots);

    /// Runs when the story has ended or is skipped. Pass it through `guarded(this, ...)`.
    void setTarget(std::function<void()> onOver) { onOver_ = std::move(onOver); }

    /// The back key skips the story, as its skip button does.
    bool onBackKey() override;

private:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    void setNextDialogue();
    void showSpeaker(const Vey_Plot& plot);
    bool isTyping() const;
    void onNextStepClicked();
    void over();

    Member<Node> left_;
    Member<Node> right_;
    Member<Label> label_;
    std::vector<Vey_Plot> plots_;
    size_t next_ = 0;
    std::string_view line_;
    size_t charactersShown_ = 0;
    std::optional<uint32_t> voice_;
    std::function<void()> onOver_;
};
