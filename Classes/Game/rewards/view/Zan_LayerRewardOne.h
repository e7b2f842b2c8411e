// The pop-up that shows one reward as a big card. After a summon it has the buttons that summon again.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/data/SummonAgain.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRewardOne : public Zan_LayerWindow {
public:
    enum class Style {
        plain,
        monsterSummon,
        equipmentSummon,
        /// From the equipment or the trainer-equipment box, whichever was drawn last.
        eitherEquipmentSummon,
    };

    explicit Zan_LayerRewardOne(const RewardTempleteValue& reward, uint8_t rank = 0,
                                Style style = Style::plain);

    static Ref<Zan_LayerRewardOne> createGer(const RewardTempleteValue& reward, uint8_t rank = 0) {
        return make<Zan_LayerRewardOne>(reward, rank, Style::monsterSummon);
    }
    static Ref<Zan_LayerRewardOne> createItem(const RewardTempleteValue& reward, uint8_t rank = 0) {
        return make<Zan_LayerRewardOne>(reward, rank, Style::equipmentSummon);
    }
    static Ref<Zan_LayerRewardOne> createItem2(const RewardTempleteValue& reward, uint8_t rank = 0) {
        return make<Zan_LayerRewardOne>(reward, rank, Style::eitherEquipmentSummon);
    }

    /// `onDone` runs on the commit and share buttons; `summonAgain` is a summon page's onCallElfGo or
    /// onCallEquipmentGO. Pass both through `guarded(this, ...)`.
    void setTarget(std::function<void()> onDone, std::function<void(DrawKind)> summonAgain = {});
    /// Whether the card shows the count.
    void setFlage(bool showsCount);
    void setShareType(uint16_t type) { shareType_ = type; }
    /// Shrinks the prize and its buttons, while the shade still covers the screen and keeps taps from what
    /// lies beneath.
    void scalePrize(float scale) { prize_->setScale(scale); }

    /// The back key closes the pop-up as its confirm button does.
    bool onBackKey() override {
        onCommitClicked();
        return true;
    }

private:
    /// The buttons of one way to pay, with their prices.
    struct PricePanel {
        Member<Node> panel;
        Member<Label> owned;
        Member<Label> costOfOne;
        Member<Label> costOfMany;
        Member<Button> manyButton;
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showItem();
    void showMonster();
    SummonBox boxOfReward() const;
    void showPrices();
    void updateTenCall();

    void summonByTickets(SummonBox box, DrawKind kind);
    void onGoldClick();
    void onCommitClicked();
    void onShareClicked();

    Member<Node> prize_;
    Member<Node> card_;
    Member<Label> name_;
    Member<Node> usualButtons_;
    Member<Node> guidedButton_;
    PricePanel diamonds_;
    /// By SummonBox.
    std::array<PricePanel, summonBoxCount> tickets_;
    std::function<void()> onDone_;
    std::function<void(DrawKind)> summonAgain_;
    RewardTempleteValue reward_;
    uint16_t shareType_ = 0;
    uint8_t rank_;
    Style style_;
    bool showsCount_ = false;
};
