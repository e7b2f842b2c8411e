// The VIP shop's activity page: a tab for each VIP level and, under it, that level's goods side by side.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerMainVIPShop : public Zan_LayerWindow {
public:
    Vey_LayerMainVIPShop();

    uint8_t getVip() const { return vip_; }
    /// A level without goods keeps the goods that were shown. Answers whether there were goods.
    bool changeArrayDataByVIP(uint8_t vip);
    /// Shows the level's goods, and selects its tab.
    void updataTableview(uint8_t vip);
    RowList& getTableView() { return goodsList_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateEndTime();
    void showGoods();

    /// The tab chosen, whose goods may be those of another level.
    uint8_t vip_ = 1;
    /// The shells of the goods shown, and their level.
    uint8_t shownVip_ = 0;
    std::vector<uint8_t> shells_;
    RowList tabs_ = RowList::horizontal();
    RowList goodsList_ = RowList::horizontal();
    Member<Node> tabHolder_, goodsHolder_;
    Member<Label> vipInfo_, nowVip_;
};
