// The pop-up that shows a list of rewards. It is also the claim box of tasks and the result of resolving.
#pragma once

#include "Game/rewards/view/RewardGrid.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRewardMore : public Zan_LayerWindow {
public:
    enum class TaskState { notDone = 1, claimable = 2, claimed = 3 };
    /// The title style that keeps the layout's colour; any other is a star.
    static constexpr int plainTitle = 1;

    explicit Zan_LayerRewardMore(const RewardValues& rewards) : Zan_LayerRewardMore(withoutRanks(rewards)) {}
    explicit Zan_LayerRewardMore(const RankedRewards& rewards);

    /// With the button that resolves again.
    static Ref<Zan_LayerRewardMore> createResolveBox(const RewardValues& rewards);
    /// Its button claims the task, while it is claimable.
    static Ref<Zan_LayerRewardMore> createTaskBox(const RewardValues& rewards, TaskState state,
                                                  std::function<void()> claim);
    static Ref<Zan_LayerRewardMore> createRewardBox(const RewardValues& rewards, std::string_view title);

    /// Runs on the commit button, not on the close button. Pass it through `guarded(this, ...)`.
    void setCallBack(std::function<void()> onCommit) { onCommit_ = std::move(onCommit); }
    /// An empty text keeps the title.
    void setTitle(std::string_view text, int style = plainTitle);
    /// Disabling the button also shows the close button, so that the window can be left.
    void setButtonName(std::string_view caption, bool enabled);
    void setClostButtonVisible(bool visible);

private:
    void bind(LayoutBinder& layout) override;
    void offerResolveAgain(const RewardValues& rewards);
    void onResetWnd() override;
    /// Beside resolving again, the confirm button is the way out; the other boxes have one way or a close.
    bool onBackKey() override;
    bool canPay(const RewardTempleteValue& cost) const;

    void onCommitClicked();
    void onResolveAgainClicked();

    RewardGrid grid_;
    Member<Label> title_;
    Member<Label> needed_;
    Member<Button> commit_;
    Member<Node> normalPanel_;
    Member<Node> resolvePanel_;
    Member<Node> closeButton_;
    std::function<void()> onCommit_;
    /// What resolving again would take back, and so cannot pay for it.
    RewardValues provisional_;
    bool resolvesAgain_ = false;
};

// Resolving again may take goods that the shop sells, which it offers when the player has too few. The shop
// defines these.

/// Asks whether to buy them, at their price.
void offerResolveGoods();
/// The reply to a purchase in the shop, after which the player may have them.
MessageId shopPurchaseReplyId();
