/*
 * Fills one activity row from the unit that the manager holds, sends the row's draw and reports
 * what it gave. The row keeps two IDs and no pointer, so its methods look the unit up again and
 * return early when it is gone; setActivityAndUnit has to run before there is anything to show. A
 * press leads to sendDraw, straight away or through the picker, and the reply comes back to
 * onDrawn. Counts, caption and button are settled in showState, which runs after a fill, a reply,
 * a unit update and a change of the player's stores.
 */
#include "Game/events/view/activities/Zan_LayerEventUnit.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/activities/Zan_layerEventMuiltSelect.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/entries/ActivityHub.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/qualityColor.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

/// The draw's reply ends it.
constexpr float drawWaitSeconds = 600;
constexpr Color affordable{255, 255, 0};
constexpr Color unaffordable{200, 200, 200};

// How much the player holds of one cost, in the form that canAfford and exchangeLimit take. A
// monster is counted by typeID before the switch, which tells items apart. The two gold figures
// are added in 64 bits: 1500 and 300 count as 1800.
int64_t ownedForExchange(const Zan_EventReward& cost) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (cost.getIsGer()) return Zan_GerManager::getInstance()->getGerNumByType(cost.typeID);
    switch (cost.getItemType()) {
        case CurrencyItem::coins: return role.getCoin();
        case CurrencyItem::diamonds: return int64_t{role.getGold()} + role.getGoldBoune();
        case CurrencyItem::reputation: return role.getReputation();
        default: return ItemManager::getInstance()->getItemNumForExchangeByType(cost.getItemType());
    }
}

bool hasTemplate(const ActivityEntry& entry) {
    if (entry.isGer) return Zan_GerManager::getInstance()->getGerTempleteByID(entry.typeID) != nullptr;
    return ItemManager::getInstance()->getItemTempleteByID(entry.typeID) != nullptr;
}

std::string nameOf(const ActivityEntry& entry) {
    if (entry.isGer) return Zan_GerManager::getInstance()->getGerRealName(entry.typeID, entry.rank);
    return ItemManager::getInstance()->getItemNameByTid(entry.typeID);
}

}  // namespace

Zan_LayerEventUnit::Zan_LayerEventUnit(int pageType, bool picking)
    : pageType_(static_cast<ActivityPage>(pageType)), picking_(picking) {
    loadLayout(activityRowLayout(pageType_));
    listen<ActivityDrawResult>([this](const auto& reply) { onDrawn(reply); });
    // An update takes the wait message down but leaves awaiting_ raised, so an exchange's reply
    // that comes after it still shows its gains.
    onArrival({ActivityUnitUpdate::id}, [this] {
        Zan_Message::removeALLMessage();
        showState();
    });
}

// text_, drawsLeft_ and collect_ are used without a null test, so a row's layout has to supply
// them. pickText_, drawsTitle_, size_ and the slot arrays are tested before use and may be absent.
void Zan_LayerEventUnit::bind(LayoutBinder& layout) {
    layout.member("container", container_);
    layout.member("size", size_);
    layout.member("m_pCancollect", drawsLeft_);
    layout.member("m_pCancollectTitle", drawsTitle_);
    layout.member("m_pMutilCollect", text_);
    layout.member("m_pMutilCollect2", pickText_);
    layout.member("m_pCollectBt", collect_);
    layout.members("m_pMoney{}", names_, 0);
    layout.members("m_pIcon{}", icons_, 0);
    layout.members("m_pNodeCover{}", covers_, 0);
    layout.button("onClickCollect", &Zan_LayerEventUnit::onClickCollect);
}

Size Zan_LayerEventUnit::getUnitSize() const {
    return size_ ? size_->getContentSize() : getContentSize();
}

Size activityRowSize(int pageType) {
    return make<Zan_LayerEventUnit>(pageType, false)->getUnitSize();
}

void Zan_LayerEventUnit::setActivityAndUnit(int activityID, int drawID) {
    prepared_.clear();
    activityID_ = static_cast<uint16_t>(activityID);
    drawID_ = static_cast<uint16_t>(drawID);
    const Zan_MoneyEevntUnit* unit = Zan_MoneyEevntManager::getInstance()->findUnit(activityID_, drawID_);
    if (!unit) return;
    text_->setText(unit->text);
    if (pickText_) {
        pickText_->setVisible(unit->getNum != 0);
        pickText_->setText(format(getText("30000075"), unit->getNum));
    }
    placeIcons(*unit);
    // Has to follow placeIcons: that colours names by quality, and showExchangeState then
    // recolours the costs by whether the player can pay.
    showState();
}

// Blanks all the slots first, as a unit may fill fewer than the one before it. An exchange's gains
// go into prepared_ here, ahead of the draw, for onDrawn to show.
void Zan_LayerEventUnit::placeIcons(const Zan_MoneyEevntUnit& unit) {
    for (int slot = 0; slot < activitySlotCount; ++slot) {
        if (names_[slot]) names_[slot]->setText({});
        if (icons_[slot]) icons_[slot]->removeAllChildren();
    }
    for (const ActivitySlot& placed : activitySlots(pageType_, unit, hasTemplate))
        fillIconSlot(placed.slot, placed.entry);
    if (isExchangePage(pageType_)) prepared_ = gainsOf(activityGains(unit));
}

// The slot must be below activitySlotCount; a layout without that icon gets neither icon nor name.
// A count of 5 is written straight after the name, as in "name5". An item with no count but rank 2
// becomes "name +2", while a monster's rank has already gone into its name through nameOf.
void Zan_LayerEventUnit::fillIconSlot(int slot, const ActivityEntry& entry) {
    if (!icons_[slot]) return;
    int quality = 0;
    std::string name = nameOf(entry);
    if (entry.isGer) {
        addCentered(*icons_[slot], Zan_NodeGer::create(entry.typeID, entry.level, entry.rank));
        if (entry.count >= 1) name = format("%s%d", name, entry.count);
        if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(entry.typeID))
            quality = kind->star;
    } else {
        addCentered(*icons_[slot], Zan_NodeItem::create(entry.typeID));
        if (entry.count >= 1) {
            name = format("%s%d", name, entry.count);
        } else if (entry.rank >= 1) {
            name = format("%s +%d", name, entry.rank);
        }
        quality = ItemManager::getInstance()->getItemQualityByTid(entry.typeID);
    }
    if (!names_[slot]) return;
    names_[slot]->setText(name);
    if (const auto color = qualityColor(quality)) names_[slot]->setColor(*color);
}

Zan_MessageDetails Zan_LayerEventUnit::gainsOf(const std::vector<ActivityEntry>& gains) const {
    Zan_MessageDetails rows;
    for (const ActivityEntry& gain : gains) {
        if (hasTemplate(gain))
            rows.push_back({.title = activityGainText(gain, nameOf(gain)), .color = gainColor});
    }
    return rows;
}

// A picking row sends nothing until the picker commits. The picker holds the row weakly as its
// target, so the callback's captured this is not used after the row has gone.
void Zan_LayerEventUnit::onClickCollect() {
    if (!picking_) return sendDraw();
    Ref<Zan_layerEventMuiltSelect> picker = Zan_layerEventMuiltSelect::create(activityID_, drawID_);
    if (!picker) return;
    picker->setCallBack(this, [this] { sendDraw(); });
    if (Scene* scene = engine::runningScene()) scene->addChild(picker, ZOrder::detail);
}

void Zan_LayerEventUnit::sendDraw() {
    awaiting_ = true;
    Zan_Message::showWait(drawWaitSeconds);
    Zan_MoneyEevntManager::getInstance()->cs_activity_draw(activityID_, drawID_);
}

// The manager has stored the counts already.
void Zan_LayerEventUnit::onDrawn(const ActivityDrawResult& reply) {
    Zan_Message::removeALLMessage();
    const Zan_MoneyEevntUnit* unit = Zan_MoneyEevntManager::getInstance()->findUnit(activityID_, drawID_);
    if (!unit) return;
    if (reply.result == 1 && reply.activityID == activityID_ && reply.drawID == drawID_) {
        // Read and lowered in one step, so a repeated reply to the same exchange does not show its
        // gains twice.
        const bool wasAwaiting = std::exchange(awaiting_, false);
        const auto gains = picking_ ? gainsOf(activityChoices(*unit)) : gainsOf(activityGains(*unit));
        // The exchange pages show gains when this row sent the draw: the prepared list, or for a
        // picking item exchange the chosen options. Other pages show theirs for a matching reply
        // whether or not the row was waiting.
        if (pageType_ == ActivityPage::exchange) {
            if (wasAwaiting) Zan_MessageList::showMessageDetail(prepared_);
        } else if (pageType_ == ActivityPage::itemExchange) {
            if (wasAwaiting) Zan_MessageList::showMessageDetail(picking_ ? gains : prepared_);
        } else {
            Zan_MessageList::showMessageDetail(gains);
        }
    }
    showState();
}

void Zan_LayerEventUnit::showState() {
    const Zan_MoneyEevntUnit* unit = Zan_MoneyEevntManager::getInstance()->findUnit(activityID_, drawID_);
    if (!unit) return;
    drawsLeft_->setText(drawsLeftText(*unit));
    if (isExchangePage(pageType_)) {
        showExchangeState(*unit);
    } else {
        collect_->setEnabled(unit->canDrawTimes != 0);
    }
    // A negative maximum means no limit. With a maximum of 3 the row is drawn out at the third
    // draw; with 0 it is drawn out from the start.
    const bool drawnOut = unit->maxDrawTimes >= 0 && unit->alreadyDrawTimes >= unit->maxDrawTimes;
    // Comes after both branches, since each sets the button and would undo this.
    if (drawnOut) collect_->setEnabled(false);
    // A goal not reached yet leaves its claims untouched beside a grey button: the caption says why.
    if (drawsTitle_)
        drawsTitle_->setText(!isExchangePage(pageType_) && unit->canDrawTimes == 0 && !drawnOut ? "尚未达成"
                                                                                                : "剩余次数");
}

// Marks which costs the player can pay, then sets the button. An item exchange marks its first
// cost alone; other exchange pages mark them all.
void Zan_LayerEventUnit::showExchangeState(const Zan_MoneyEevntUnit& unit) {
    for (Member<Node>& cover : covers_) {
        if (cover) cover->setVisible(false);
    }
    int coloured = 0;
    for (const ActivitySlot& placed : activitySlots(pageType_, unit, hasTemplate)) {
        if (!placed.isCost || (pageType_ == ActivityPage::itemExchange && coloured > 0)) continue;
        ++coloured;
        // The kind is compared as well as the number, so a monster's cost is not taken for an
        // item's. A slot with no matching cost counts as not affordable.
        const Zan_EventReward* cost = findIf(unit.costs, [&](const Zan_EventReward& each) {
            return each.getItemType() == placed.entry.typeID && each.getIsGer() == placed.entry.isGer;
        });
        const bool affords = cost && canAfford(*cost, ownedForExchange);
        // covers_ has one element fewer than names_, so the last slot has no cover to show.
        if (placed.slot < static_cast<int>(covers_.size()) && covers_[placed.slot])
            covers_[placed.slot]->setVisible(!affords);
        if (names_[placed.slot]) names_[placed.slot]->setColor(affords ? affordable : unaffordable);
    }
    collect_->setEnabled(exchangeLimit(unit, ownedForExchange) > 0);
}
