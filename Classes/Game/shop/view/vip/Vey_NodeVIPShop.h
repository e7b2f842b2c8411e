// The VIP shop's tab of one VIP level, and its cell of one goods: up to three rewards, the old and the new
// price, the buys left, the level it needs and the time to the activity's end.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeVIPBtn : public Zan_LayerWindow {
public:
    explicit Vey_NodeVIPBtn(uint8_t vip);

    void setSelect(bool selected);
    uint8_t getVip() const { return vip_; }

private:
    void bind(LayoutBinder& layout) override;
    void onClicked();

    uint8_t vip_;
    Member<Sprite> number_, number2_;
    Member<MenuItem> item_;
};

class Vey_NodeVIPShop : public Zan_LayerWindow {
public:
    static constexpr int iconSlots = 3;

    /// Goods that are not listed give a cell that shows nothing and buys nothing.
    Vey_NodeVIPShop(uint8_t vip, uint8_t shell);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateEndTime();
    void addIcon(RewardKind kind, uint16_t typeId, uint32_t count);
    void onIconClick(int slot);
    void onBuy();
    void onDetailClicked();

    uint8_t vip_, shell_;
    int icons_ = 0;
    std::array<RewardTempleteValue, iconSlots> shown_{};
    std::array<Member<Node>, iconSlots> slots_;
    Member<Label> buyTimes_, price_, nowPrice_, vipNeeded_, leftTime_;
    Member<Sprite> priceIcon_, nowPriceIcon_;
    Member<Button> buy_;
};
