/*
 * Runs the three summon pages, for monsters, equipment and trainer equipment, from one class. What
 * differs between them, such as layout names, ticket, failure texts and the look of the result,
 * lies in a SummonPageKind, while prices and times come from the shop manager's box terms. A click
 * goes through onDrawClicked, which checks the price and asks where needed, to summon or to a free
 * draw. The reply handlers then take the rewards from the manager and open a result window, which
 * can lead back into summon. drawing_ tells whether the player is still waiting for a result.
 */
#include "Game/shop/view/summon/SummonPage.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/shop/view/summon/Vey_CallShop.h"
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

// The wait for a paid draw and for a free one.
constexpr float drawWaitSeconds = 10;
constexpr int mostTicketsAtOnce = 10;
constexpr uint16_t summonShareType = 10006;

constexpr ResultText monsterFailures[] = {
    {2, "召唤失败,钻石不足."}, {3, "召唤失败,精灵球不足."}, {otherResult, "召唤失败."}};
constexpr ResultText equipmentFailures[] = {
    {2, TextId{"10000109"}}, {3, TextId{"10000110"}}, {otherResult, TextId{"10000111"}}};
constexpr ResultText trainerFailures[] = {
    {2, TextId{"10000109"}}, {3, TextId{"30000032"}}, {otherResult, TextId{"10000111"}}};

constexpr SummonPageKind monsterPage{
    .box = SummonBox::monster,
    .layout = "ccbfiles/gui_shop0_0.ccbi",
    .ticket = ItemId::monsterTicket,
    .firstBuyValue = 1,
    .resultKind = Zan_LayerRewardTen::monsters,
    .monsterCard = true,
    .failures = monsterFailures,
    .costs = "callelfCost{}",
    .page = "shopPage0",
    .discountNode = "calleflDiscountNode",
    .discount = "CallElfDiscount",
    .discountTime = "calleflDiscountTime",
    .ticketsOwned = "slfCallBallCount",
    .needCalls = "NeedCallTimesLabel",
    .drawSelector = "onCallElfClicked",
    .tenDrawSelector = "onCallTenElfClicked",
    .ticketDraw = "精灵球召唤",
};

constexpr SummonPageKind equipmentPage{
    .box = SummonBox::equipment,
    .layout = "ccbfiles/gui_shop0_1.ccbi",
    .ticket = ItemId::equipmentTicket,
    .firstBuyValue = 4,
    .resultKind = Zan_LayerRewardTen::equipment,
    .monsterCard = false,
    .failures = equipmentFailures,
    .costs = "callequipCost{}",
    .page = "shopPage1",
    .discountNode = "callequipDiscountNode",
    .discount = "CallEquipDiscount",
    .discountTime = "callEquipDiscountTime",
    .ticketsOwned = "slfCallItemCount",
    .needCalls = "NeedCallTimesLabel1",
    .drawSelector = "onCallEquipmentClicked",
    .tenDrawSelector = "onCallTenEquipmentClicked",
    .ticketDraw = "券召唤",
};

// Starts as a copy of the equipment page and replaces five fields. The rest is shared, so this
// layout must use the same node and selector names, such as shopPage1, and a change to those
// fields above reaches this page too.
constexpr SummonPageKind trainerPage = [] {
    SummonPageKind kind = equipmentPage;
    kind.box = SummonBox::trainerEquipment;
    kind.layout = "ccbfiles/gui_shop0_2.ccbi";
    kind.ticket = ItemId::trainerEquipmentTicket;
    kind.firstBuyValue = 7;
    kind.failures = trainerFailures;
    return kind;
}();

Zan_ShopManager* shops() {
    return Zan_ShopManager::getInstance();
}

uint32_t owned(uint32_t itemId) {
    return ItemManager::getInstance()->getItemEntityCount(itemId);
}

}  // namespace

Vey_ShopCallElf::Vey_ShopCallElf() : SummonPage(monsterPage) {}
Vey_ShopCallEquipment::Vey_ShopCallEquipment() : SummonPage(equipmentPage) {}
Vey_TrainerEquipmentShop::Vey_TrainerEquipmentShop() : SummonPage(trainerPage) {}

// Owning 0 or 1 gives 0, which hides the button for many; 2 gives 2 and 37 gives 10. The limit is
// applied before the cast, so a huge count cannot overflow the int.
int SummonPage::ticketsOfManyDraw(uint32_t owned) {
    return owned <= 1 ? 0 : static_cast<int>(std::min<uint32_t>(owned, mostTicketsAtOnce));
}

SummonPage::SummonPage(const SummonPageKind& kind) : kind_(kind) {
    loadLayout(kind_.layout);
    redrawOn({BoxShopInfoReply::id, BoxGetSpiritEquipCountReply::id});
    // The free draw's reply is listened for from the start, while that of a paid draw is listened
    // for anew with each summon.
    listen(&SummonPage::sc_box_free_open);
}

const Zan_ShopBoxTemplete& SummonPage::box() const {
    return shops()->getBoxTemplete(kind_.box);
}

void SummonPage::bind(LayoutBinder& layout) {
    layout.members(kind_.costs, costs_, 0);
    layout.members("Value{}", buyValues_);
    layout.member(kind_.discountNode, discountNode_);
    layout.member(kind_.discount, discount_);
    layout.member(kind_.discountTime, discountTime_);
    layout.member(kind_.ticketsOwned, ticketsOwned_);
    layout.member(kind_.needCalls, needCalls_);
    layout.member(kind_.page, page_);
    layout.member("m_pNodeFreeTimeCount", freeTimeNode_);
    layout.member("m_pFreeTimeCount", freeTimeCount_);
    layout.member("m_pNodeFreeCanGet", freeReadyNode_);
    layout.member("m_pBtnCallTen", manyButton_);
    layout.member("Cost1", manyCaption_);
    layout.member("Cost2", manyCount_);
    // Both buttons share one handler, which tells them apart by the tag of the sender, so the tags
    // in the layout must match the values of DrawKind.
    layout.button(kind_.drawSelector, &SummonPage::onDrawClicked);
    layout.button(kind_.tenDrawSelector, &SummonPage::onDrawClicked);
}

void SummonPage::onResetWnd() {
    // A page reads three buy values in a row from its first: 1 to 3 for monsters, 4 to 6 for
    // equipment, 7 to 9 for trainer equipment.
    for (int row = 0; row < 3; ++row)
        buyValues_[row]->setText(shown::count(shops()->getShopBuyValue(kind_.firstBuyValue + row)));
    const Zan_ShopBoxTemplete& terms = box();
    discountNode_->setVisible(terms.isOpenActivity);
    // Shown as a tenth of the stored number: 80 appears as 8.
    if (terms.isOpenActivity) discount_->setText(shown::count(terms.discount / 10));
    costs_[0]->setText(shown::count(terms.itemCount));
    costs_[1]->setText(shown::count(terms.cost1));
    costs_[2]->setText(shown::count(terms.cost10));
    needCalls_->setText(shown::count(terms.needCallTimes));
    ticketsOwned_->setText(shown::count(owned(static_cast<uint32_t>(terms.itemID))));
    const int many = ticketsOfManyDraw(owned(kind_.ticket));
    manyButton_->setVisible(many > 0);
    if (many > 0) {
        manyCaption_->setText(format(getText("30000048"), kind_.ticketDraw, many));
        manyCount_->setText(shown::count(many));
    }
    // Fills in the times at once instead of leaving them until the next tick. It must come after
    // the discount node's visibility is set, which tickFresh reads.
    tickFresh();
}

void SummonPage::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    tickFresh();
}

// Runs on every tick and at the end of a redraw, and touches just what changes with time: the
// discount's remaining time, and either the free draw's ready sign or its countdown.
void SummonPage::tickFresh() {
    const Zan_ShopBoxTemplete& terms = box();
    const uint32_t now = serverTime();
    if (discountNode_->isVisible()) {
        // Stops at 0 once the discount has ended, until a redraw hides the node.
        const int64_t left = std::max<int64_t>(int64_t{terms.endtime} - now, 0);
        discountTime_->setText(NSGameHelper::formatTimeStringHMS(left));
    }
    const bool ready = shops()->isFreeDrawReady(kind_.box);
    freeReadyNode_->setVisible(ready);
    freeTimeNode_->setVisible(!ready);
    // A free time of 1000 and an interval of 600 leave 400 seconds at server time 1200. The sum is
    // done in 64 bits, so taking off the unsigned server time cannot wrap around.
    if (!ready)
        freeTimeCount_->setText(NSGameHelper::formatTimeStringHMS_colon(
            int64_t{shops()->getFreeTime(kind_.box)} + shops()->getInTerval() - now));
}

// A ticket draw goes straight to summon. A single diamond draw is free if one is ready and
// otherwise needs cost1; ten need cost10 and a confirmation. A tag of another kind keeps the price
// at 0 and goes on to summon.
void SummonPage::onDrawClicked(Node* sender) {
    completeOpenTutorialStep();
    if (!sender) return;
    const auto kind = static_cast<DrawKind>(sender->getTag());
    const Zan_ShopBoxTemplete& terms = box();
    int64_t price = 0;
    switch (kind) {
        case DrawKind::oneByTicket: return summon(kind);
        case DrawKind::oneByDiamonds:
            // Asked before the balance is checked, so a player without diamonds can still take the
            // free draw.
            if (shops()->isFreeDrawReady(kind_.box)) {
                // Without this mark sc_box_free_open would take the reply as one that nobody waits
                // for and show nothing.
                drawing_.hold(drawWaitSeconds);
                return shops()->cs_box_free_open(freeDrawKindOf(kind_.box));
            }
            price = terms.cost1;
            break;
        case DrawKind::tenByDiamonds: price = terms.cost10; break;
        default: break;
    }
    // A balance equal to the price is enough.
    if (price > Zan_RoleData::getInstance()->getDiamonds()) {
        return Zan_Message::showConfirm({.title = getText("10000040"),
                                         .text = getText("20000193"),
                                         .ok = getText("20000194"),
                                         .cancel = getText("10000003"),
                                         .onOk = guarded(this, &SummonPage::goCharge)});
    }
    if (kind == DrawKind::tenByDiamonds) {
        return Zan_Message::showConfirm({.title = getText("10000040"),
                                         .text = format(getText("30000047"), terms.cost10),
                                         .ok = getText("10000014"),
                                         .cancel = getText("10000003"),
                                         .onOk = guarded(this, &SummonPage::drawTen)});
    }
    summon(kind);
}

// The way out for paid draws, used by the buttons and also by the result windows when the player
// draws again from there.
void SummonPage::summon(DrawKind kind) {
    drawing_.await(drawWaitSeconds);
    // Last of those that hear the reply, after the manager has kept its rewards.
    stopListening(BoxShopResult::id);
    // Dropping the old registration first also keeps two draws in a row from having the reply
    // handled twice.
    listen(&SummonPage::sc_box_shop);
    if (kind_.box != SummonBox::monster) logInfo("ID {}  type:{}", box().ID, static_cast<int>(kind));
    shops()->cs_box_shop(box().ID, kind);
}

// Does nothing when the page does not stand inside a Vey_CallShop.
void SummonPage::goCharge() {
    if (auto* window = findAncestor<Vey_CallShop>()) window->onPage2MenuClicked();
}

// A draw's result shows only while the player waits for it; the store has what it drew either way.
void SummonPage::sc_box_shop(const BoxShopResult& reply) {
    stopListening(BoxShopResult::id);
    // Marked before the early returns, so counts and prices are redrawn even when no result is
    // shown.
    dirty();
    // A reply after the wait has ended stops here, before any message or window.
    if (!drawing_.end()) return;
    Zan_Message::removeALLMessage();
    // The rewards are taken from the manager only further down, so a hidden page leaves them
    // there.
    if (!page_->isVisible()) return;
    if (reply.result != 1) return Zan_Message::showResult(kind_.failures, reply.result);
    showResult(shops()->takeRewardArray(), false);
}

void SummonPage::sc_box_free_open(const BoxFreeOpenResult& reply) {
    dirty();
    // end() stands first so that it runs for every reply: a failed draw or a hidden page ends the
    // wait as well.
    if (!drawing_.end() || reply.result != 1 || !page_->isVisible()) return;
    showResult(shops()->takeRewardArray(), true);
}

// A free draw gives its coins as a second reward, which the pop-up leaves out.
void SummonPage::showResult(RewardValues rewards, bool afterFreeDraw) {
    Scene* scene = engine::runningScene();
    if (rewards.empty() || !scene) return logInfo("rewardvalue is null");
    // After a free draw two rewards still make a single pop-up with the first one, and three open
    // the large window. After a paid draw two are enough for the large window.
    if (rewards.size() > (afterFreeDraw ? 2u : 1u)) {
        auto window = make<Zan_LayerRewardTen>(std::move(rewards), kind_.resultKind);
        window->setFlage(true);
        window->setTarget(guarded(this, &SummonPage::summon));
        scene->addChild(window, ZOrder::detail);
        return;
    }
    const RewardTempleteValue& reward = rewards.front();
    auto popUp =
        kind_.monsterCard ? Zan_LayerRewardOne::createGer(reward) : Zan_LayerRewardOne::createItem2(reward);
    if (kind_.monsterCard || afterFreeDraw) popUp->setFlage(true);
    popUp->setShareType(summonShareType);
    // The first callback does nothing; the second starts another draw through summon.
    popUp->setTarget([] {}, guarded(this, &SummonPage::summon));
    scene->addChild(popUp, ZOrder::detail);
}
