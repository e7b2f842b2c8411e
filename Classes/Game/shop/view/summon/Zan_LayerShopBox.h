// A list of the three summon boxes, each with a one-draw and a ten-draw button. Nothing in the game opens
// it today.
#pragma once

#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeShopBoxUnit : public Zan_LayerWindow {
public:
    explicit Zan_NodeShopBoxUnit(SummonBox box);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void drawOf(DrawKind kind);

    SummonBox box_;
    Member<Node> icon_;
    Member<Label> name_, description_, price1_, price10_;
};

class Zan_LayerShopBox : public Zan_LayerWindow {
public:
    Zan_LayerShopBox();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void sc_box_shop(const BoxShopResult& reply);

    Size cellSize_;
    RowList list_;
    Member<Node> cellSizeNode_, scrollSize_;
};
