// The results of a summon of several: up to ten cards with their names, what the player has left to pay
// with, and the buttons that summon again through the page that opened the window.
#pragma once

#include "Game/shop/data/SummonMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRewardTen : public Zan_LayerWindow {
public:
    /// Of the rewards: from the monster box, or from either equipment box.
    enum Kind : uint8_t { equipment = 1, monsters = 2 };
    static constexpr size_t slotCount = 10;

    Zan_LayerRewardTen(RewardValues rewards, uint8_t kind);

    /// Whether the cards show the counts.
    void setFlage(bool showsCount);
    /// A summon page's draw, through `guarded`.
    void setTarget(std::function<void(DrawKind)> drawAgain) { drawAgain_ = std::move(drawAgain); }
    uint8_t getType() const { return kind_; }
    /// The back key closes the window as its confirm button does.
    bool onBackKey() override {
        close();
        return true;
    }

    /// The box whose results these are: the last box id tells the two equipment boxes apart.
    static SummonBox boxOf(uint8_t kind, int32_t lastBoxId);
    /// The layout for the way the last draw was paid.
    static std::string_view layoutOf(uint8_t kind, DrawKind lastDraw);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showSlot(size_t slot, const RewardTempleteValue& reward);
    void showPayment();
    SummonBox box() const;
    void onBuyClick();
    void onBuyOneAgainClick();
    void onBuyTenAgainClick();
    void close() { popLayer(Reset::no); }

    RewardValues rewards_;
    uint8_t kind_;
    bool showsCount_ = false;
    std::function<void(DrawKind)> drawAgain_;
    std::array<Member<Node>, slotCount> slots_, cards_;
    std::array<Member<Label>, slotCount> names_;
    Member<Sprite> ticket1_, ticket2_;
    Member<Label> count_, gold_, cost_;
    Member<Button> manyButton_;
};
