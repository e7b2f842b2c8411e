// The adventure's pedlar: the goods of the item-shop encounter one to a row, a count to the time the
// stall packs up, and a refresh paid with a black-market note or diamonds.
#pragma once

#include <functional>

#include "Game/player/data/ShopMessages.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeItemShop : public Zan_LayerWindow {
public:
    /// What the close button does: the adventure's redraws the campaign that the stall stands in.
    using Close = std::function<void(Zan_NodeItemShop&)>;

    /// Of the item shop that the player holds. Without a close, the close button does nothing.
    explicit Zan_NodeItemShop(Close close = {});

    /// Listens for the reply only while this purchase is out.
    void cs_shop_buy(uint16_t shopId, uint16_t sellId, uint8_t count);
    RowList& getTableView() { return table_; }

    /// The seconds of the wait box that a purchase shows, and of the one a refresh or a closed stall shows.
    static constexpr float buyWaitSeconds = 600, refreshWaitSeconds = 60;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCloseClick();
    void onQuickFreeClick();
    void sc_shop_buy(const ShopBuyResult& reply);
    void onClosed();

    Close close_;
    Countdown countdown_{*this};
    RowList table_;
    Member<Label> refreshTime_, freshCount_;
    Member<Node> panel_;
};
