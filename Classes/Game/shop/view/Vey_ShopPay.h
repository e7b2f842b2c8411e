// The recharge page of the shop window: an offer to a row, the first recharge's gifts while the player has
// never paid, and how much more the next VIP level takes. A purchase goes to the store; the server says
// what it credited.
#pragma once

#include "Game/shop/view/Zan_ShopBase.h"

class Vey_ShopPay : public Vey_ShopPageBase {
public:
    Vey_ShopPay();

    /// Whether the shop's buttons advertise double diamonds.
    static bool hasFirstPayDouble();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onResetWnd() override;
    void initContianer();
    void onVipClicked();

    Member<Label> vipInfo_;
};
