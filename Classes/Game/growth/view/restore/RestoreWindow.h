// What the two down-rank windows share: the comparison, the cost, and the refund after the animation.
#pragma once

#include "Game/monsters/view/growth/StatColumn.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// It replaces the rank-up window that opens it, and closing it brings up a fresh one.
class RestoreWindow : public Zan_LayerWindow {
public:
    void setUid(uint64_t uid);
    void onExit() override;

protected:
    explicit RestoreWindow(uint64_t uid);

    void bind(LayoutBinder& layout) override;
    virtual void onCommitClicked() = 0;
    virtual Ref<Zan_LayerWindow> makeRankUpWindow() const = 0;

    void showMissing(std::string_view text);
    /// The stars, the picture and, above rank 0, the cost and the button.
    void showSubject(const Ref<Node>& picture, int star, int rank, int costItem);
    /// Plays the animation; the refund and the new rank show when it ends.
    void celebrate(RewardValues refund);

    StatColumn source_, result_;
    Member<Node> picture_;
    uint64_t uid_;

private:
    void refuse(std::string_view reason);
    void setStars(int count) { stars_.showCentered(count); }
    void onAnimationFinished();

    Member<Node> effect_, commitPart_, cost_;
    Member<Label> costCaption_;
    Member<Button> commit_;
    StarRow stars_;
    RewardValues refund_;
    bool canClose_ = true;
};
