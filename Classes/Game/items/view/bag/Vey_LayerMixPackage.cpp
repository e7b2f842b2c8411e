/*
 * Runs the bag as a cycle of marking and redrawing. showTab or a change in the stores marks the
 * window dirty, and onResetWnd then reads the tab's uids, settles the selection and fills the
 * badges, the grid and the detail row. Changes in the stores wait in storesChanged_ while a box is
 * being opened, and tick passes them on afterwards. A tap on an icon arrives as a notification and
 * replaces only the detail row.
 */
#include "Game/items/view/bag/Vey_LayerMixPackage.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/Vey_PackageInterface.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/BoxMessages.h"
#include "Game/items/data/ComposeMessages.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/MonsterFacts.h"
#include "Game/items/view/bag/BagRoutes.h"
#include "Game/items/view/bag/Vey_NodeSaleUnit.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/monsterWindows.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/showRewards.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

// What sets one tab apart from the others; bind, updateTableMenu and showGrid read it, so their
// code need not name each tab.
struct TabKind {
    // How the layout's names for its button and its badge call it.
    std::string_view buttonName;
    // Differs from buttonName for the monsters alone: their button is "m_pSpriteMenu", their badge
    // "m_pNodeAddSpNum".
    std::string_view badgeName;
    /// The text before its count.
    std::string_view captionId;
    /// Where its scroll offset is stored, if it is.
    std::string_view offsetKey;
    // The handbook page that the display button opens from this tab.
    CollectionPage collection;
};

// Indexed by Tab, so the rows must keep the order of that enum. The goods need no caption, since
// updateTableMenu returns before it reads one. Tabs without an offset key start at the top when
// they are opened.
constexpr TabKind tabKinds[] = {
    {"Treasure", "Treasure", {}, {}, CollectionPage::treasures},
    {"Sprite", "Sp", "20000343", SettingKey::gerListPosition, CollectionPage::monsters},
    {"Equip", "Equip", "20000344", SettingKey::itemListPosition, CollectionPage::equipment},
    {"Formula", "Formula", "20000345", {}, CollectionPage::roleEquipment},
};

// Gathers the rewards of several boxes into one list, so that a single window shows them; with no
// rewards, none opens.
void showOpenedBoxes() {
    RewardValues merged;
    for (const RewardTempleteValue& reward : bagBoxes::openedMany()) mergeReward(merged, reward);
    if (!merged.empty()) pushOverMainScene(*openedBoxesWindow(std::move(merged)));
}

}  // namespace

Vey_LayerMixPackage::Vey_LayerMixPackage() {
    loadLayout("ccbfiles/gui_main_bag.ccbi");
    listenToStore();
    // Goes through showTab like a tap, so opening the bag already clears the counts of new goods.
    onTreasureClick();
}

void Vey_LayerMixPackage::bind(LayoutBinder& layout) {
    // Each pass builds the names of one tab. For the goods they are "m_pTreasureMenu",
    // "m_pNodeAddTreasureNum", "m_pTTFAddTreasureNum" and "onTreasureClick".
    for (const Tab tab : {goods, monsters, equipment, trainerEquipment}) {
        const TabKind& kind = tabKinds[tab];
        layout.member(format("m_p%sMenu", kind.buttonName), tabs_[tab].button);
        layout.member(format("m_pNodeAdd%sNum", kind.badgeName), tabs_[tab].badge);
        layout.member(format("m_pTTFAdd%sNum", kind.badgeName), tabs_[tab].badgeText);
        layout.button(format("on%sClick", kind.buttonName), [this, tab] { showTab(tab); });
    }
    layout.member("m_pContainer", gridHolder_);
    layout.member("emptyNote", emptyNote_);
    layout.member("m_pDetailNode", detailHolder_);
    layout.member("m_pNodeTreasureDisplay", goodsCaption_);
    layout.member("m_pNodeSpriteDisplay", countPanel_);
    layout.member("m_pTTFSpriteDisplay", countCaption_);
    layout.member("m_nPackageCapacity", count_);
    layout.member("m_pSoldBtn", sell_);
    layout.member("m_pGerListBtn", monsterList_);
    layout.member("m_pEquipListBtn", equipmentList_);
    layout.button("onGerListClick", [this] {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::monsterList, this);
    });
    layout.button("onEquipListClick", [this] {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::equipmentList, this);
    });
    layout.button("onCloseClick", [this] { onCloseClicked(); });
    layout.button("onSoldClick", [] { openFormulaSale(); });
    // Reads tab_ at the time of the tap, so one button serves all four tabs.
    layout.button("onDisplayClick", [this] { openCollection(*this, tabKinds[tab_].collection); });
}

void Vey_LayerMixPackage::listenToStore() {
    // A change of counts comes by itself, as no one's answer: the box on show waits for someone's.
    onArrival({CombineGer::id, CombineEquip::id}, [] { Zan_Message::removeALLMessage(); });
    listen<ItemUseResult>([](const ItemUseResult& reply) {
        // After a failure the box on show is the store's explanation.
        if (reply.result == itemResultOk) Zan_Message::removeALLMessage();
    });

    // Called ahead of the two box handlers below, which read their rewards from bagBoxes.
    bagBoxes::listenFirst();
    // Wraps a function that shows rewards into a handler for a reply: the message box goes first,
    // then the bag is redrawn at once, and the rewards open last, above the new icons.
    const auto showing = [this](void (*showContents)()) {
        return [this, showContents] {
            Zan_Message::removeALLMessage();
            dirty();
            redrawIfDirty();  // Icons that are made after the pop-up would get touches through its shield.
            showContents();
        };
    };
    onArrival({BoxItemResult::id}, showing(showOpenedBox));
    onArrival({BoxItemMultiResult::id}, showing(showOpenedBoxes));
}

void Vey_LayerMixPackage::onStoresChanged() {
    // A redraw now would use up the new marks of what a box gives, before its reply shows them: the change
    // waits until the opening has ended, whether it was answered or not.
    storesChanged_ = true;
}

void Vey_LayerMixPackage::tick(float seconds) {
    // However many changes come during an opening, the flag turns them into one redraw after it.
    if (storesChanged_ && !bagBoxes::opening()) {
        storesChanged_ = false;
        dirty();
    }
    Zan_LayerWindow::tick(seconds);
}

void Vey_LayerMixPackage::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(true);
    // Both observers are added here and removed in onExit, so the window hears these notices only
    // between the two. The listeners of listenToStore are set once, in the constructor.
    engine::observe(this, Vey_BagNodeIcon::selectionChanged,
                    [this](std::string_view payload) { onReciveMessage(payload); });
    // What came while a box was opening is shown once the opening lets go unanswered.
    engine::observe(this, PendingRequest::letGoNotice, [this] { dirty(); });
}

void Vey_LayerMixPackage::onExit() {
    engine::stopObserving(this, Vey_BagNodeIcon::selectionChanged);
    engine::stopObserving(this, PendingRequest::letGoNotice);
    Zan_LayerWindow::onExit();
}

void Vey_LayerMixPackage::onCloseClicked() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
}

// Tabs

void Vey_LayerMixPackage::showTab(Tab tab) {
    tab_ = tab;
    // 0 stands for no selection; the next redraw then picks the first item of the new tab.
    selected_ = 0;
    // Done before the redraw, as updateUI reads these counts for the badges.
    clearNewCount();
    dirty();
    const auto* entrance = findEntrance<Vey_PackageInterface>();
    // The bag's entry window is marked for a redraw too, now that the counts have changed. Both
    // the entrance and its entry may be absent.
    if (Zan_LayerWindow* entry = entrance ? entrance->getPackageEntry() : nullptr) entry->dirty();
}

void Vey_LayerMixPackage::clearNewCount() {
    ItemManager* store = ItemManager::getInstance();
    switch (tab_) {
        case monsters: return clearNewMonsters();
        case equipment: return store->setNewEquipNum(0);
        case trainerEquipment: return store->setNewRoleEquipNum(0);
        default: store->setNewTreasureNum(0); store->setNewFormulaNum(0);
    }
}

std::vector<uint64_t> Vey_LayerMixPackage::listedIds() const {
    switch (tab_) {
        case monsters: return BagLists::monsters();
        case equipment: return BagLists::of(ItemList::equipment);
        case trainerEquipment: return BagLists::of(ItemList::trainerEquipment);
        default: return BagLists::goods();
    }
}

// Drawing

void Vey_LayerMixPackage::onResetWnd() {
    std::vector<uint64_t> uids = listedIds();
    // The selection survives a redraw while its uid is still listed. With 7 and 9 listed and 9
    // selected, 9 stays; once 9 is gone, 7 is selected; with nothing listed it becomes 0. It must
    // be settled before showGrid, whose icons compare themselves with it.
    if (!contains(uids, selected_)) selected_ = uids.empty() ? 0 : uids.front();
    updateTableMenu(uids.size());
    emptyNote_->setVisible(uids.empty());
    updateUI();
    // Gives the list away, so whatever needs its size has to come before.
    showGrid(std::move(uids));
    displaySelectedDetailInfo();
}

void Vey_LayerMixPackage::updateTableMenu(size_t count) {
    // The button of the open tab is disabled, so only another tab can be chosen.
    for (TabButton& tab : tabs_) tab.button->setEnabled(&tab != &tabs_[tab_]);
    sell_->setVisible(tab_ == goods);
    monsterList_->setVisible(tab_ == monsters);
    equipmentList_->setVisible(tab_ == equipment);
    goodsCaption_->setVisible(tab_ == goods);
    countPanel_->setVisible(tab_ != goods);
    // The goods have neither caption nor count, and their panel has just been hidden.
    if (tab_ == goods) return;
    countCaption_->setText(getText(tabKinds[tab_].captionId));
    count_->setText(std::to_string(count));
}

void Vey_LayerMixPackage::updateUI() {
    const ItemManager* store = ItemManager::getInstance();
    const int news[tabCount] = {store->getNewTreasureNum(), newMonsterCount(),
                                store->getNewEquipNum() + store->getNewFormulaNum(),
                                store->getNewRoleEquipNum()};
    for (size_t tab = 0; tab < tabCount; ++tab) {
        // A count of 0 hides the badge; its text is written all the same.
        tabs_[tab].badge->setVisible(news[tab] != 0);
        tabs_[tab].badgeText->setText(std::to_string(news[tab]));
    }
}

void Vey_LayerMixPackage::showGrid(std::vector<uint64_t> uids) {
    TableView* table = grid_.getTable();
    // shownTab_ changes before the grid is filled, because makeIcon reads it to choose the kind of
    // icon. On the first draw former is empty.
    const std::optional<Tab> former = std::exchange(shownTab_, tab_);
    if (former && former != tab_) {
        // The offset has to be read while the table still holds the former tab; the empty list
        // shown next would lose it.
        if (const auto key = tabKinds[*former].offsetKey; !key.empty())
            engine::settings().setFloat(key, table->getOffset().y);
        grid_.show(gridHolder_, 0, {});  // Back to the top, without drawing the former tab again.
    }
    grid_.show(gridHolder_, Vey_BagNodeIcon::cellSize, std::move(uids),
               [this](uint64_t uid) { return makeIcon(uid); });

    const std::string_view key = tabKinds[tab_].offsetKey;
    // A redraw of the same tab does not jump back to the stored offset; only a change of tab or
    // the first draw goes on to it.
    if (former == tab_ || key.empty()) return;
    const float stored = engine::settings().getFloat(key);
    const float top = table->minOffset().y;
    // Offsets run from top, which is negative when the content is taller than the view, up to 0.
    // With top at -600, a stored -450 scrolls 150 down from the top. A stored -800, from a time
    // when the list was longer, is out of range and leaves the grid at the top. The 1 is slack for
    // rounding.
    if (top < 0 && stored <= 0 && stored >= top - 1) grid_.setScroll(stored - top);
}

Ref<Node> Vey_LayerMixPackage::makeIcon(uint64_t uid) const {
    constexpr auto use = Vey_BagNodeIcon::Use::grid;
    Ref<Vey_BagNodeIcon> icon;
    // Follows shownTab_, not tab_: between a tap on a tab and the redraw, the grid still holds the
    // uids of the former tab.
    if (shownTab_ == monsters) {
        icon = bagMonsterIcon(uid, use);
    } else if (const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid)) {
        if (shownTab_ == goods) {
            icon = make<Vey_BagItemIcon>(*item, use);
        } else {
            icon = make<Vey_BagEquipIcon>(*item, use);
        }
    }
    // The icon is still null when the item is no longer in the store.
    if (icon) icon->checkIsSelct(selected_);
    return icon;
}

void Vey_LayerMixPackage::onReciveMessage(std::string_view payload) {
    // The grid is not drawn again here, only the detail row.
    selected_ = Vey_BagNodeIcon::selectedValue(payload);
    displaySelectedDetailInfo();
}

void Vey_LayerMixPackage::displaySelectedDetailInfo() {
    // The old row goes first, so with no selection the holder is simply left empty.
    detailHolder_->removeAllChildren();
    if (selected_ != 0) addCentered(*detailHolder_, makeDetail());
}

Ref<Node> Vey_LayerMixPackage::makeDetail() const {
    if (tab_ == monsters) return bagMonsterRow(selected_);
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(selected_);
    if (!item) return nullptr;
    // A formula is tested for before the tab is looked at, as it gets a sale row in place of the
    // usual item row.
    if (item->itemType == ItemType::formula)
        return Vey_NodeSaleUnit::createFormula(selected_, Vey_NodeSaleUnit::Icon::bag);
    return make<Zan_NodeItemUnit>(tab_ == goods ? ItemRowType::consumable : ItemRowType::equipment, selected_,
                                  Zan_NodeItemUnit::Icon::bag);
}
