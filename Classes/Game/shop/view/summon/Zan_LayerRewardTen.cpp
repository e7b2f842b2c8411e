/*
 * Shows the results of a draw of several and offers to draw again. The kind given at construction
 * and the shop manager's record of the last draw together decide the layout, the box, the price
 * and the ticket shown. A reset fills the slots from the stored rewards and then the payment
 * labels. The draw-again buttons close the window and call the function given to setTarget, so
 * without one they send nothing.
 */
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_ItemCard.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/raidMapReplies.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// Caps the number shown on the button for several tickets, and is also the number shown when the
// player has too few for such a draw.
constexpr int mostTicketsAtOnce = 10;

struct BoxLooks {
    uint16_t ticket;
    std::string_view picture;
};

// Indexed by the value of SummonBox, so the rows must stay in the order of that enum.
constexpr BoxLooks looks[] = {
    {ItemId::monsterTicket, "icon_mon_ball_0.png"},
    {ItemId::equipmentTicket, "icon_eq_stone_0.png"},
    {ItemId::trainerEquipmentTicket, "ico_nd_xls.png"},
};

uint32_t owned(uint16_t itemId) {
    return ItemManager::getInstance()->getItemEntityCount(itemId);
}

bool paidWithDiamonds(DrawKind kind) {
    return kind == DrawKind::oneByDiamonds || kind == DrawKind::tenByDiamonds;
}

}  // namespace

// The last box id matters just for equipment results, where an id other than the trainer box's
// means the plain equipment box. Monster results give the monster box whatever the id.
SummonBox Zan_LayerRewardTen::boxOf(uint8_t kind, int32_t lastBoxId) {
    if (kind == monsters) return SummonBox::monster;
    return lastBoxId == trainerEquipmentBoxId ? SummonBox::trainerEquipment : SummonBox::equipment;
}

// The payment is tested before the kind: a ticket draw takes the ten3 layout for monsters and
// equipment alike, while tenByDiamonds takes ten for monsters and ten2 for equipment.
std::string_view Zan_LayerRewardTen::layoutOf(uint8_t kind, DrawKind lastDraw) {
    if (!paidWithDiamonds(lastDraw)) return "ccbfiles/gui_reward_ten3.ccbi";
    return kind == monsters ? "ccbfiles/gui_reward_ten.ccbi" : "ccbfiles/gui_reward_ten2.ccbi";
}

Zan_LayerRewardTen::Zan_LayerRewardTen(RewardValues rewards, uint8_t kind)
    : rewards_(std::move(rewards)), kind_(kind) {
    // The layout is fixed here from the manager's last draw, so that record must already describe
    // these rewards when the window is made.
    loadLayout(layoutOf(kind_, Zan_ShopManager::getInstance()->getLastBoxType()));
    for (const MessageId id : raidMapReplies()) onArrival({id}, [this] { close(); });
}

// showSlot reads the flag while it builds the cards, so a change has to be followed by a redraw.
void Zan_LayerRewardTen::setFlage(bool showsCount) {
    showsCount_ = showsCount;
    dirty();
}

// Reads the last box id at the time of the call; the window keeps no copy from its construction.
SummonBox Zan_LayerRewardTen::box() const {
    return boxOf(kind_, Zan_ShopManager::getInstance()->getLastBoxID());
}

void Zan_LayerRewardTen::bind(LayoutBinder& layout) {
    layout.members("node{}", slots_, 0);
    layout.members("card{}", cards_, 0);
    layout.members("name{}", names_, 0);
    layout.member("m_pItemSprite1", ticket1_);
    layout.member("m_pItemSprite2", ticket2_);
    layout.member("m_pCount", count_);
    layout.member("m_pGold", gold_);
    layout.member("m_pCostCold", cost_);
    layout.member("btn10", manyButton_);
    layout.button("onCommitClicked", [this] {
        logInfo("onCommitClicked");
        close();
    });
    layout.button("onBuyClick", &Zan_LayerRewardTen::onBuyClick);
    layout.button("onBuyOneAgainClick", &Zan_LayerRewardTen::onBuyOneAgainClick);
    layout.button("onBuyTenAgainClick", &Zan_LayerRewardTen::onBuyTenAgainClick);
}

void Zan_LayerRewardTen::onResetWnd() {
    // Clears all ten slots first, so that a repeated reset neither stacks cards nor leaves old
    // ones showing.
    for (size_t slot = 0; slot < slotCount; ++slot) {
        slots_[slot]->setVisible(false);
        cards_[slot]->removeAllChildren();
    }
    // With 3 rewards, slots 3 to 9 stay hidden; with 12, the last two are not shown.
    for (size_t slot = 0; slot < std::min(slotCount, rewards_.size()); ++slot) showSlot(slot, rewards_[slot]);
    showPayment();
}

void Zan_LayerRewardTen::showSlot(size_t slot, const RewardTempleteValue& reward) {
    slots_[slot]->setVisible(true);
    Label* name = names_[slot];
    if (reward.type == RewardKind::item) {
        // With counts off, the card starts from a zero 64-bit id and gets its template from
        // setItemID. The name below carries the number in both modes, such as "*3".
        Ref<Zan_ItemCard> card = showsCount_ ? Zan_ItemCard::create(reward.valueID, reward.number)
                                             : Zan_ItemCard::create(uint64_t{0});
        if (card && !showsCount_) card->setItemID(reward.valueID);
        addCentered(*cards_[slot], card);
        const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(reward.valueID);
        // An unknown template leaves the card in its slot and the name label as it was.
        if (!item) return;
        name->setText(format("%s*%u", item->name, reward.number));
        NSGameHelper::setQualityColor(name, item->itemStar);
    } else if (reward.type == RewardKind::monster) {
        addCentered(*cards_[slot],
                    showsCount_ ? Zan_NodeGerCard::create(reward.valueID, 0, static_cast<int>(reward.number))
                                : Zan_NodeGerCard::createWithType(reward.valueID));
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(reward.valueID);
        if (!monster) return;
        name->setText(format("%s*%u", monster->getGerName(), reward.number));
        NSGameHelper::setQualityColor(name, monster->star);
    } else {
        logInfo("unkown type:{}, valueID:{}", static_cast<int>(reward.type), reward.valueID);
    }
}

void Zan_LayerRewardTen::showPayment() {
    const BoxLooks& look = looks[static_cast<size_t>(box())];
    // Stays 0 after a diamond draw, which makes the number below fall back to ten.
    uint32_t tickets = 0;
    if (paidWithDiamonds(Zan_ShopManager::getInstance()->getLastBoxType())) {
        gold_->setText(std::string("当前拥有：") + shown::count(Zan_RoleData::getInstance()->getDiamonds()));
        cost_->setText(shown::count(Zan_ShopManager::getInstance()->getBoxTemplete(box()).cost10));
    } else {
        tickets = owned(look.ticket);
        count_->setText(std::string("当前拥有：") + shown::count(tickets));
        NSGameHelper::setSpriteFrameWithFrameCache(ticket1_, look.picture);
        NSGameHelper::setSpriteFrameWithFrameCache(ticket2_, look.picture);
    }
    // Not every layout need have btn10. Without it the cost label keeps what was set above; with
    // it, the label is rewritten as a number of tickets.
    if (!manyButton_) return;
    // 7 tickets give 7 and 25 give 10. With 0 or 1 the caption reads ten, as no draw of several
    // can be made from them.
    const int many =
        tickets <= 1 ? mostTicketsAtOnce : static_cast<int>(std::min<uint32_t>(tickets, mostTicketsAtOnce));
    // Nothing here hides the button: with one ticket or none it keeps the visibility it had.
    if (tickets > 1) manyButton_->setVisible(true);
    manyButton_->setTitle(format(getText("30000049"), many));
    cost_->setText(std::string("x") + shown::count(many));
}

// The price is that of the draw that is sent again: a free draw leaves the kind of one paid draw.
void Zan_LayerRewardTen::onBuyClick() {
    close();
    const DrawKind last = Zan_ShopManager::getInstance()->getLastBoxType();
    const Zan_ShopBoxTemplete& terms = Zan_ShopManager::getInstance()->getBoxTemplete(box());
    // A last draw by ticket is priced at 0 and so passes the diamond check. If cost10 were 100, a
    // player with 99 diamonds would be offered the recharge, and one with 100 would draw.
    const int64_t price = last == DrawKind::tenByDiamonds   ? terms.cost10
                          : last == DrawKind::oneByDiamonds ? terms.cost1
                                                            : 0;
    if (Zan_RoleData::getInstance()->getDiamonds() < price) {
        return Zan_RoleData::offerRecharge(getText("10000040"), getText("20000193"));
    }
    if (drawAgain_) drawAgain_(last);
}

void Zan_LayerRewardTen::onBuyOneAgainClick() {
    close();
    // Asks for a ticket draw however the last one was paid, unlike onBuyClick, which repeats the
    // last kind.
    if (drawAgain_) drawAgain_(DrawKind::oneByTicket);
}

void Zan_LayerRewardTen::onBuyTenAgainClick() {
    close();
    if (!drawAgain_) return;
    // One ticket does not make a draw of several, so the player gets a message and no request is
    // sent.
    if (owned(looks[static_cast<size_t>(box())].ticket) == 1)
        return Zan_Message::showMessage(getText("60000008"));
    drawAgain_(DrawKind::manyByTickets);
}
