// A page of the summon window: its box's prices, the discount, the free draw and the tickets, and the draw
// buttons. The monster, equipment and trainer-equipment pages are this page and a description of what
// differs; each keeps its own class and draw operation.
#pragma once

#include "Game/shop/data/SummonMessages.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct SummonPageKind {
    SummonBox box;
    std::string_view layout;
    /// The ticket that a draw of several takes; the owned-ticket label shows the box's own.
    uint16_t ticket;
    /// The rows of "shop_buy_coin.xml" that the page shows, from this one on.
    int firstBuyValue;
    /// The result window's kind.
    uint8_t resultKind;
    /// A monster's card; an item's otherwise, with the count only after a free draw.
    bool monsterCard;
    ResultTexts failures;
    /// The names that differ, numbered ones from 0.
    /// The draw buttons are tagged with their kind of draw by the layout.
    std::string_view costs, page, discountNode, discount, discountTime, ticketsOwned, needCalls;
    std::string_view drawSelector, tenDrawSelector;
    /// The caption of the ticket's draw, which its draw of several repeats, so that it reads apart from the
    /// ten draws for diamonds beside it.
    std::string_view ticketDraw;
};

class SummonPage : public Zan_LayerWindow {
public:
    /// Shows the wait box, sends the draw and shows its result when it comes.
    void summon(DrawKind kind);
    /// The ten draws, once the player has confirmed their price.
    void drawTen() { summon(DrawKind::tenByDiamonds); }
    /// Turns the summon window to its recharge tab.
    void goCharge();

    /// How many tickets a draw of several takes: none when one or none is owned, else at most ten.
    static int ticketsOfManyDraw(uint32_t owned);

protected:
    explicit SummonPage(const SummonPageKind& kind);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void tickFresh();
    void onDrawClicked(Node* sender);
    void showResult(RewardValues rewards, bool afterFreeDraw);
    void sc_box_shop(const BoxShopResult& reply);
    void sc_box_free_open(const BoxFreeOpenResult& reply);
    const Zan_ShopBoxTemplete& box() const;

    const SummonPageKind& kind_;
    std::array<Member<Label>, 3> costs_;
    std::array<Member<Label>, 3> buyValues_;
    Member<Label> discount_, discountTime_, ticketsOwned_, needCalls_, freeTimeCount_, manyCaption_,
        manyCount_;
    Member<Node> discountNode_, page_, freeTimeNode_, freeReadyNode_, manyButton_;
    /// A draw's result shows only while the player waits for it.
    PendingRequest drawing_;
};

class Vey_ShopCallElf : public SummonPage {
public:
    Vey_ShopCallElf();
    void onCallElfGo(DrawKind kind) { summon(kind); }
    void onCallElfGo10() { drawTen(); }
};

class Vey_ShopCallEquipment : public SummonPage {
public:
    Vey_ShopCallEquipment();
    void onCallEquipmentGO(DrawKind kind) { summon(kind); }
    void onCallEquipmentGO10() { drawTen(); }
};

class Vey_TrainerEquipmentShop : public SummonPage {
public:
    Vey_TrainerEquipmentShop();
    void onCallEquipmentGO(DrawKind kind) { summon(kind); }
    void onCallEquipmentGO10() { drawTen(); }
};
