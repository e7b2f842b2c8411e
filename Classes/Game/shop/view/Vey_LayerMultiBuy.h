// The dialog in which the player picks how many to buy. It hands the count to the cell that opened it.
#pragma once

#include "Game/shop/view/Zan_ShopSubItem.h"
#include "Game/ui/view/CountStepper.h"

class Vey_LayerMultiBuy : public Zan_LayerWindow {
public:
    Vey_LayerMultiBuy(const Zan_ShopGoodsItem& goods, Ref<Zan_ShopSubItem> cell);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    int64_t total() const { return int64_t{count_.getCount()} * goods_.price; }
    bool isAffordable() const;
    void onMaximumExceeded() const;
    void onMultiBuyClick();

    const Zan_ShopGoodsItem goods_;
    /// Held, since the page under the dialog makes its cells anew whenever a balance changes.
    Ref<Zan_ShopSubItem> cell_;
    CountStepper count_;
    Member<Node> iconHolder_;
    Member<Sprite> currency_;
    Member<Label> total_;
};
