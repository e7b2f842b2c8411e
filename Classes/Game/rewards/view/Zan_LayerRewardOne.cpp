/*
 * Shows a single reward as a card with its name and, for the summon styles, the price and buttons
 * of another summon. The constructor picks the layout by style, and onResetWnd draws the card and
 * name from the reward. Prices and buttons depend on the shared summonAgainTerms(), which is read
 * afresh at each use, so they follow the latest draw. The summon itself is left to the callback
 * given to setTarget; this class checks the player's means, closes itself and passes on the kind
 * of draw.
 */
#include "Game/rewards/view/Zan_LayerRewardOne.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_ItemCard.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/RewardGrid.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "engine/controls/Button.h"

namespace {

/// One summon of many takes between these numbers of tickets.
constexpr uint32_t fewestOfMany = 2, mostOfMany = 10;

// Both equipment styles share the last layout.
std::string_view layoutOf(Zan_LayerRewardOne::Style style) {
    switch (style) {
        case Zan_LayerRewardOne::Style::plain: return "ccbfiles/gui_reward_one.ccbi";
        case Zan_LayerRewardOne::Style::monsterSummon: return "ccbfiles/gui_reward_one_s.ccbi";
        default: return "ccbfiles/gui_reward_one_s2.ccbi";
    }
}

/// The guide's first summons, from which the player must not stray.
bool isGuidedSummon() {
    const int step = Zan_TutorialManager::getInstance()->getCurTypeID();
    return step == 10 || step == 26;
}

DrawKind lastDraw() {
    return summonAgainTerms().lastDraw;
}

SummonBox lastEquipmentBox() {
    return summonAgainTerms().lastEquipmentBox;
}

// The box serves as an index without a range check, so it must be one of the real boxes.
SummonTerms termsOf(SummonBox box) {
    return summonAgainTerms().terms[static_cast<size_t>(box)];
}

uint32_t ownedCount(int32_t itemId) {
    return ItemManager::getInstance()->getItemEntityCount(static_cast<uint32_t>(itemId));
}

uint16_t usualTicketOf(SummonBox box) {
    // Indexed by the value of SummonBox, so the order here must match the enum's.
    constexpr uint16_t tickets[] = {ItemId::monsterTicket, ItemId::equipmentTicket,
                                    ItemId::trainerEquipmentTicket};
    return tickets[static_cast<size_t>(box)];
}

std::string tooFewTickets(SummonBox box) {
    if (box == SummonBox::monster) return "召唤失败,精灵球不足.";
    return getText(box == SummonBox::trainerEquipment ? "30000032" : "10000110");
}

}  // namespace

Zan_LayerRewardOne::Zan_LayerRewardOne(const RewardTempleteValue& reward, uint8_t rank, Style style)
    : reward_(reward), rank_(rank), style_(style) {
    loadLayout(layoutOf(style));
    // The arrival of any one of these messages closes the pop-up, whatever its style.
    for (const MessageId id : rewardCardClosers()) onArrival({id}, [this] { popLayer(Reset::no); });
    // A plain pop-up ends here: it plays no sound and has no prices to fill.
    if (style == Style::plain) return;
    playSound(Sound::reward);
    // No summonAgain_ callback exists yet, so this call hides the price panel. setTarget calls
    // showPrices again once the callback is known.
    showPrices();
    updateTenCall();
}

void Zan_LayerRewardOne::bind(LayoutBinder& layout) {
    layout.member("prizeBody", prize_);
    layout.member("card", card_);
    layout.member("name", name_);
    layout.member("m_pGo", usualButtons_);
    layout.member("m_pGo2", guidedButton_);
    layout.member("m_pNodeGold", diamonds_.panel);
    layout.member("m_pGold", diamonds_.owned);
    layout.member("m_pCostGold", diamonds_.costOfOne);

    // Rows go by SummonBox, and the columns follow the order of the structured binding in the loop
    // below. Swapping two names would bind a label to the wrong figure.
    constexpr std::string_view names[summonBoxCount][5] = {
        {"m_pNodeBall", "m_pBall", "m_pCostBall", "m_pCostBall10", "m_pTenBallagain"},
        {"m_pNodeShi", "m_pShi", "m_pCostShi", "m_pCostShi10", "m_pTenShiAgain"},
        {"m_pNodezuanshi", "m_pzuanshi", "m_pCostzhaohuan", "m_pCostzhaohuan10", "m_pTenShiAgain2"},
    };
    for (size_t box = 0; box < summonBoxCount; ++box) {
        const auto& [panel, owned, costOfOne, costOfMany, manyButton] = names[box];
        layout.member(panel, tickets_[box].panel);
        layout.member(owned, tickets_[box].owned);
        layout.member(costOfOne, tickets_[box].costOfOne);
        layout.member(costOfMany, tickets_[box].costOfMany);
        layout.member(manyButton, tickets_[box].manyButton);
    }

    layout.button("onCommitClicked", &Zan_LayerRewardOne::onCommitClicked);
    layout.button("onShareClicked", &Zan_LayerRewardOne::onShareClicked);
    layout.button("onGoldClick", &Zan_LayerRewardOne::onGoldClick);
    // The last draw and the last equipment box are read inside the lambdas, at the tap. Reading
    // them here would freeze the values of the moment of binding.
    layout.button("onBallClick", [this] { summonByTickets(SummonBox::monster, lastDraw()); });
    layout.button("onTenBallClick", [this] { summonByTickets(SummonBox::monster, DrawKind::manyByTickets); });
    layout.button("onShiClick", [this] { summonByTickets(lastEquipmentBox(), lastDraw()); });
    layout.button("onTenShiClick", [this] { summonByTickets(lastEquipmentBox(), DrawKind::manyByTickets); });
}

void Zan_LayerRewardOne::setTarget(std::function<void()> onDone, std::function<void(DrawKind)> summonAgain) {
    onDone_ = std::move(onDone);
    summonAgain_ = std::move(summonAgain);
    // Whether a callback is set decides if the price panel shows, so the prices must be worked out
    // again.
    if (style_ != Style::plain) showPrices();
}

void Zan_LayerRewardOne::setFlage(bool showsCount) {
    showsCount_ = showsCount;
    dirty();
}

// The reward

void Zan_LayerRewardOne::onResetWnd() {
    // A reset can come more than once, for example after setFlage. Without this the new card would
    // be laid over the old one.
    card_->removeAllChildren();
    switch (reward_.type) {
        case RewardKind::item: return showItem();
        case RewardKind::monster: return showMonster();
        // A kind that is neither item nor monster leaves the card empty and the name blank, and is
        // logged.
        default: name_->setText(""); logUnknownReward(reward_);
    }
}

void Zan_LayerRewardOne::showItem() {
    const auto card =
        showsCount_ ? Zan_ItemCard::create(reward_.valueID, reward_.number) : Zan_ItemCard::create(0);
    if (!showsCount_) card->setItemID(reward_.valueID);
    addCentered(*card_, card);

    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(reward_.valueID);
    // Without a template the card stays, but the name is not written.
    if (!kind) return;
    // The perfect rank is tested first, or it would be shown as an ordinary plus. Rank 3 with a
    // count of 2 gives the name followed by +3*2, as long as 3 is not the perfect rank; rank 0
    // leaves the plus out.
    name_->setText(rank_ == perfectItemRank ? format("[完美]%s*%u", kind->name, reward_.number)
                   : rank_ != 0             ? format("%s+%d*%u", kind->name, rank_, reward_.number)
                                            : format("%s*%u", kind->name, reward_.number));
    NSGameHelper::setQualityColor(name_, kind->itemStar);
}

void Zan_LayerRewardOne::showMonster() {
    addCentered(*card_, showsCount_ ? Zan_NodeGerCard::create(reward_.valueID, rank_,
                                                              static_cast<int>(reward_.number))
                                    : Zan_NodeGerCard::create(reward_.valueID, rank_));

    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(reward_.valueID);
    if (!kind) return;
    const std::string& name = kind->getGerName(NSGameHelper::getShapeTypeByRank(rank_));
    // The rank holds two things: the shape, which selects the name, and the step within it, which
    // is shown as a plus. A rank equal to ranksPerShape gives step 0 and no plus, and the next
    // rank gives +1.
    const int step = rank_ % NSGameHelper::ranksPerShape;
    const bool bracketed = style_ == Style::eitherEquipmentSummon;
    name_->setText(step != 0 ? format(bracketed ? "[%s+%d]*%u" : "%s+%d *%u", name, step, reward_.number)
                             : format(bracketed ? "[%s]*%u" : "%s*%u", name, reward_.number));
    NSGameHelper::setQualityColor(name_, kind->star);
}

void Zan_LayerRewardOne::onCommitClicked() {
    completeOpenTutorialStep();
    logInfo("onCommitClicked");
    // The pop-up is closed before onDone_ runs, the reverse of the order in Zan_LayerRewardMore.
    popLayer(Reset::no);
    if (onDone_) onDone_();
}

void Zan_LayerRewardOne::onShareClicked() {
    if (onDone_) onDone_();
    logInfo("onShareClicked");
    const std::string pattern = WeiboManager::getInstance()->getRandmessage(ShareText::newMonster);
    // The shared text takes the name label as it stands, so the rank and count written there go
    // along with it.
    const std::string message = format(pattern, Zan_RoleData::getInstance()->getName(), name_->getText());
    replaceLayer(make<Zan_LayerWeiboShare>(message, shareType_), BackStack::keep);
}

// Summoning again

SummonBox Zan_LayerRewardOne::boxOfReward() const {
    // Any reward that is not a monster counts as drawn from the last equipment box.
    return reward_.type == RewardKind::monster ? SummonBox::monster : lastEquipmentBox();
}

// Fills either the ticket panel of the box or the diamond panel. The box comes from the style,
// except that eitherEquipmentSummon asks which equipment box was drawn last. During a guided
// summon the usual buttons give way to the guided one, and a ticket panel is hidden as well.
void Zan_LayerRewardOne::showPrices() {
    const SummonBox box = style_ == Style::monsterSummon     ? SummonBox::monster
                          : style_ == Style::equipmentSummon ? SummonBox::equipment
                                                             : lastEquipmentBox();
    const SummonTerms terms = termsOf(box);
    // Just a single draw by ticket selects the ticket panel. After a draw of many, even one paid
    // with tickets, the diamond panel is filled.
    const bool byTicket = lastDraw() == DrawKind::oneByTicket;
    const PricePanel& prices = byTicket ? tickets_[static_cast<size_t>(box)] : diamonds_;
    // Only a summon page can summon again: a monster composed of pieces has no way to do so.
    prices.panel->setVisible(summonAgain_ && (!byTicket || !isGuidedSummon()));
    prices.owned->setText(format(
        "当前拥有：%d", byTicket ? ownedCount(terms.itemID) : Zan_RoleData::getInstance()->getDiamonds()));
    // A ticket price reads like x1, a diamond price is the bare number.
    prices.costOfOne->setText(byTicket ? format("x%d", terms.itemCount) : format("%d", terms.cost1));
    usualButtons_->setVisible(!isGuidedSummon());
    guidedButton_->setVisible(isGuidedSummon());
}

void Zan_LayerRewardOne::updateTenCall() {
    const bool byDiamonds = lastDraw() == DrawKind::oneByDiamonds || lastDraw() == DrawKind::tenByDiamonds;
    // After a draw by diamonds the tickets are left uncounted, so the button names the full ten.
    const uint32_t owned = byDiamonds ? 0 : ownedCount(usualTicketOf(boxOfReward()));
    // With 0 or 1 tickets the button says 10, as a goal; with 7 it says 7; with 25 it stops at 10.
    const uint32_t count = owned < fewestOfMany ? mostOfMany : std::min(owned, mostOfMany);
    for (const PricePanel& prices : tickets_) {
        // A layout need not have these nodes for each box, hence the tests.
        if (prices.manyButton) prices.manyButton->setTitle(format(getText("30000049"), count));
        if (prices.costOfMany) prices.costOfMany->setText(std::string("x") + shown::count(count));
    }
}

// Closes the pop-up first, so a refusal appears without it. If no callback was set, nothing more
// happens.
void Zan_LayerRewardOne::summonByTickets(SummonBox box, DrawKind kind) {
    popLayer(Reset::no);
    const SummonTerms terms = termsOf(box);
    // A draw of many needs just 2 tickets, not 10, while a single draw needs the count that the
    // box's terms name. The wide signed type lets the unsigned stock be compared without a sign
    // change.
    const int64_t needed = kind == DrawKind::manyByTickets ? int64_t{fewestOfMany} : terms.itemCount;
    if (ownedCount(terms.itemID) < needed) return Zan_Message::showMessage(tooFewTickets(box));
    if (summonAgain_) summonAgain_(kind);
}

void Zan_LayerRewardOne::onGoldClick() {
    popLayer(Reset::no);
    if (Zan_RoleData::getInstance()->getDiamonds() < termsOf(boxOfReward()).cost1) {
        // Too few diamonds end the attempt here: the player is asked whether to go to goCharge,
        // and summonAgain_ is not called.
        return Zan_Message::showConfirm({.title = getText("10000040"),
                                         .text = getText("20000193"),
                                         .ok = getText("20000194"),
                                         .cancel = getText("10000003"),
                                         .onOk = &Zan_RoleData::goCharge});
    }
    if (summonAgain_) summonAgain_(lastDraw());
}
