// The shop window: a hub whose buttons open the mystery and points pages, the honour, PVP and union
// shops, and the recharge page. Whatever sends the player to recharge turns it to that page.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_NormalShopInterface;

class Zan_ShopMain : public Vey_FunctionMainWnd {
public:
    enum kmShopPage { mystery = 0, points = 1, none = 2, recharge = 3 };
    /// The tag of every page on the window.
    static constexpr int pageTag = 5501;

    Zan_ShopMain();

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    /// Adds the page over the hub, even when one is open already.
    void go2Page(int page);
    int getCurrentPage() const { return currentPage_; }
    uint8_t getSubLayerType() const { return subLayerType_; }
    void setSubLayerType(uint8_t type) { subLayerType_ = type; }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onResetWnd() override;
    void onPageClicked(int page);
    /// Makes the page the current one and asks again for the recharge's offers.
    void choosePage(int page);
    void onClick(Node* sender);
    void addPage(int page);
    void openShop(Ref<Zan_LayerWindow> shop);

    int currentPage_ = mystery;
    uint8_t subLayerType_ = 0;
    Vey_NormalShopInterface* dataSource_ = nullptr;
    Member<Node> karosShopNodeLock_, karosShopNode_, pvpShopNodeLock_, pvpShopNode_, unionShopNodeLock_,
        unionShopNode_, payDouble_;
    Member<Label> karosShopLockLevel_, pvpShopLockLevel_, unionShopLockLevel_;
};
