// What the buttons of an item row do.
#include <algorithm>

#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/BoxMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerMutilUseRecharge.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/items/view/forge/Zan_LayerItemUpdate.h"
#include "Game/items/view/forge/Zan_LayerTreasureEnhance.h"
#include "Game/items/view/growthWindows.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr uint32_t mostBoxesAtOnce = 100;

}  // namespace

void Zan_NodeItemUnit::bindButtons(LayoutBinder& layout) {
    layout.button("onDetailClicked", [this] { openItemDetail(uid_); });
    layout.button("onLevelUpClicked", &Zan_NodeItemUnit::onLevelUpClicked);
    layout.button("onEnhanceClicked", &Zan_NodeItemUnit::onEnhanceClicked);
    layout.button("onEnhance2Clicked", &Zan_NodeItemUnit::onEnhance2Clicked);
    layout.button("onChangeClicked", &Zan_NodeItemUnit::onChangeClicked);
    layout.button("onChooseClicked", &Zan_NodeItemUnit::onChooseClicked);
    layout.button("onSaleClicked", &Zan_NodeItemUnit::onSaleClicked);
    layout.button("onTreChooseClicked", &Zan_NodeItemUnit::onTreChooseClicked);
    layout.button("onOpenClicked", &Zan_NodeItemUnit::onOpenClicked);
    layout.button("onUse10Clicked", &Zan_NodeItemUnit::onUse10Clicked);
    layout.button("onUseClicked", &Zan_NodeItemUnit::onUseClicked);
    layout.button("onComposeClicked", &Zan_NodeItemUnit::onComposeClicked);
    layout.button("onResolveClick", &Zan_NodeItemUnit::onResolveClicked);
}

// Growth. Each window is pushed in place of the host.

void Zan_NodeItemUnit::onLevelUpClicked() {
    completeOpenTutorialStep();
    const ItemData* item = findItem();
    Zan_LayerWindow* host = enclosingWindow<EquipmentRowHost>(*this);
    if (!item || !host) return;
    if (isTrainerEquipment(item->itemType))
        return host->pushLayer(make<Vey_LayerRoleItemUpdate>(uid_), Push::inPlace);
    host->pushLayer(make<Zan_LayerItemUpdate>(uid_), Push::inPlace);
}

void Zan_NodeItemUnit::onEnhanceClicked() {
    const ItemData* item = findItem();
    Zan_LayerWindow* host = enclosingWindow<EquipmentRowHost>(*this);
    if (!item || !host) return;
    if (isTrainerEquipment(item->itemType)) {
        host->pushLayer(make<Vey_LayerRoleItemEnhance>(uid_), Push::inPlace);
    } else if (item->itemRank >= perfectItemRank && hasPerfectRefine(item->itemID)) {
        host->pushLayer(perfectEnhanceWindow(uid_, PerfectEnhanceFrom::list), Push::inPlace);
    } else if (item->itemRank <= perfectItemRank) {
        host->pushLayer(make<Zan_LayerItemEnhance>(uid_), Push::inPlace);
    }
}

void Zan_NodeItemUnit::onEnhance2Clicked() {
    if (auto* picker = findAncestor<TreasurePicker>()) return picker->changeItem(uid_);
    if (Zan_LayerWindow* host = enclosingWindow<TreasureRowHost>(*this))
        host->pushLayer(make<Zan_LayerTreasureEnhance>(uid_), Push::inPlace);
}

// Picking

void Zan_NodeItemUnit::onChangeClicked() {
    const ItemData* item = findItem();
    if (const auto* picker = findAncestor<SlotPicker>(); picker && item) {
        const uint8_t position = picker->getItemPos();
        ItemManager::getInstance()->cs_item_up_equip(picker->getGerUID(), position, uid_, item->itemGerID);
        StoneSlotPage* page = picker->getGerEquipmentLayer();
        if (page && position >= ItemPosition::badges.front())
            page->setStonePos(position - ItemPosition::badges.front() + 1);
    }
    completeOpenTutorialStep();
}

void Zan_NodeItemUnit::onChooseClicked() {
    Zan_LayerWindow* picker = enclosingWindow<MaterialPicker>(*this);
    if (!picker || !findItem()) return;
    Zan_LayerWindow* opener = picker->getLogicParent();
    if (subType_ == ItemRowType::exchangeCost) {
        if (auto* exchange = dynamic_cast<ExchangeCostTaker*>(opener)) exchange->selectCostItem(uid_);
    } else if (isUsedEnchant_) {
        if (auto* enchant = dynamic_cast<EnchantItemTaker*>(opener)) enchant->setSelectEnchantItemUid(uid_);
    } else if (auto* refine = dynamic_cast<RefineMaterialTaker*>(opener)) {
        refine->resetCostItemUID(uid_);
    }
    picker->popLayer(Reset::yes);
}

void Zan_NodeItemUnit::onSaleClicked() {
    const ItemData* item = findItem();
    if (!item) return;
    const bool marked = !item->readyForSell;
    ItemManager::getInstance()->setReadyForSell(uid_, marked);
    saleTick_->setVisible(marked);
    if (auto* sale = findAncestor<SaleRowHost>()) sale->refreshCount();
}

void Zan_NodeItemUnit::onTreChooseClicked() {
    if (auto* picker = findAncestor<TreasurePicker>()) onInitSelect(picker->changeSelect(uid_));
}

// Boxes

void Zan_NodeItemUnit::onOpenClicked() {
    const ItemData* box = findItem();
    if (!box || bagBoxes::opening()) return;
    redrawOnce(BoxItemResult::id);
    bagBoxes::open(box->itemID);
}

void Zan_NodeItemUnit::onUse10Clicked() {
    const ItemData* box = findItem();
    if (!box || bagBoxes::opening()) return;
    redrawOnce(BoxItemMultiResult::id);
    bagBoxes::openMany(box->itemID, static_cast<uint8_t>(std::min(box->itemNumber, mostBoxesAtOnce)));
}

void Zan_NodeItemUnit::redrawOnce(MessageId reply) {
    stopListening(reply);
    onArrival({reply}, [this, reply] {
        dirty();
        stopListening(reply);
    });
}

// Using

void Zan_NodeItemUnit::onUseClicked() {
    const ItemData* item = findItem();
    if (!item) return;
    switch (ItemManager::getInstance()->getUseItemType(item->itemID)) {
        case ItemUseType::energy:
        case ItemUseType::exploreTries:
        case ItemUseType::challengeTries: return useLimitedItem(*item);
        case ItemUseType::littleHorn:
        case ItemUseType::littleRedPaper: return openHorn(HornKind::little);
        case ItemUseType::bigHorn:
        case ItemUseType::bigRedPaper: return openHorn(HornKind::big);
        default: logInfo("ERROR Zan_NodeItemUnit::onUseClicked");
    }
}

void Zan_NodeItemUnit::useLimitedItem(const ItemData& item) {
    if (ItemManager::getInstance()->getUseItemLastTimesByTID(item.itemID) <= 0)
        return Zan_Message::showMessage("今日使用次数已达上限，请明日再使用");
    if (item.itemType != ItemType::potion || item.itemNumber <= 1) return useItem(1);
    // Pushed, not merely added, so that the bars that the window stands over go beneath its shade.
    if (Zan_LayerWindow* bag = enclosingWindow<BagRowHost>(*this)) {
        bag->pushLayer(make<Vey_LayerMutilUseRecharge>(uid_), Push::onTop);
    } else if (Zan_LayerWindow* list = enclosingWindow<RefillRowHost>(*this)) {
        const auto count = make<Vey_LayerMutilUseRecharge>(uid_);
        count->setDelegate(this);
        list->pushLayer(count, Push::onTop);
    } else {
        useItem(1);
    }
}

void Zan_NodeItemUnit::useItem(uint8_t count) {
    Zan_Message::showWait();
    stopListening(ItemUseResult::id);
    listen(&Zan_NodeItemUnit::sc_item_use);
    ItemManager::getInstance()->cs_item_use(uid_, count);
}

void Zan_NodeItemUnit::sc_item_use(const ItemUseResult& reply) {
    // After a failure the box on show is the store's explanation.
    if (reply.result == itemResultOk) Zan_Message::removeALLMessage();
    stopListening(ItemUseResult::id);
    if (auto* list = findAncestor<RefillRowHost>()) list->onItemUsed(uid_);
}

void Zan_NodeItemUnit::openHorn(HornKind kind) {
    openHornWindow(kind);
    if (auto* bag = findAncestor<BagRowHost>()) bag->onCloseClicked();
}

// Seeds and mega stones

void Zan_NodeItemUnit::onComposeClicked() {
    const ItemData* item = findItem();
    if (!item) return;
    if (canComposeInHomeland(item->itemID)) return onResolveClicked();
    Zan_Message::showMessage(isMegaFragment(item->itemID) ? getText("30000046") : getText("50000033"));
}

void Zan_NodeItemUnit::onResolveClicked() {
    Zan_LayerWindow* bag = enclosingWindow<BagRowHost>(*this);
    if (!bag || bag->getChildByTag(homelandComposeTag)) return;
    const Ref<Zan_LayerWindow> compose = homelandComposeWindow(uid_);
    bag->pushLayer(compose, Push::onTop);
    compose->setTag(homelandComposeTag);
}
