// The shop page of goods two to a row, on tabs, with the player's balance beside them. The mystery, points,
// PVP, honour and golden-egg pages are this page and a description of what differs:
//
//     constexpr GoodsPageKind honorPage{.layout = "ccbfiles/gui_shop_honor.ccbi", .tabCount = 3, ...};
#pragma once

#include "Game/shop/view/Zan_ShopBase.h"
#include "Game/shop/view/Zan_ShopSubItem.h"

struct GoodsPageKind {
    std::string_view layout;
    /// The holder of the table.
    std::string_view table = "SubItemPositionSign";
    /// Members numbered from 0, and the selectors "onPage{}Clicked".
    std::string_view tabs = "Tab{}";
    int tabCount = 0;
    /// Whether goods belong on a tab; all do without one.
    bool (*isOnTab)(const Zan_ShopGoodsItem& goods, int tab) = nullptr;
    /// Last goods first.
    bool reversed = false;
    /// The text of the balance's label on a tab; no label without one.
    std::string (*balance)(int tab) = nullptr;
    std::string_view balanceLabel = "num";
    /// Replies after which the balance is shown anew, but the table is not.
    std::array<MessageId, 2> balanceUpdates{};
    /// The page takes the role header's and the command bar's room, and leaves them as it found them when
    /// it closes: shown over the shop window, hidden over a raid's sign-up.
    bool hidesBars = false;
    /// The cell of the goods at a place of the table.
    Ref<Node> (*makeCell)(uint16_t shopId, uint16_t goodsId, int place) = nullptr;
};

class GoodsPage : public Vey_ShopPageBase, public BulkBuyHost {
public:
    int getTab() const { return tab_; }
    /// Shows that tab from its top.
    void selectTab(int tab);

protected:
    GoodsPage(uint16_t shopId, const GoodsPageKind& kind);

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void onResetWnd() override;

    /// Those of the tab, in the order shown. The shop of the page's by default.
    virtual GoodsIds goodsOnTab(int tab) const;
    /// The shop whose goods a tab shows.
    virtual uint16_t shopOfTab(int /*tab*/) const { return getShopID(); }
    void close() { popLayer(Reset::no); }
    /// After a purchase that succeeded, ahead of the redraw.
    virtual void onPurchased() {}

    const GoodsPageKind& kind_;

private:
    static constexpr int mostTabs = 3;

    void onBalanceChanged();
    void onBought(const ShopBuyResult& reply);

    int tab_ = 0;
    bool reloads_ = true;
    bool commandBarWasShown_ = true;
    bool headerWasShown_ = true;
    std::array<Member<MenuItem>, mostTabs> tabButtons_;
    Member<Label> balance_;
};
