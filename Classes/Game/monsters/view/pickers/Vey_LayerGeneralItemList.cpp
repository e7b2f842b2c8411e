/*
 * Offers monsters or equipment in a grid, with pick_ deciding what is listed and which kind of row
 * shows the selected entry. onResetWnd takes the uids from entries, settles the selection and
 * fills the grid. A tapped icon reports through a notification, and select then replaces the
 * detail row. The window closes on a successful reply, or, for the compose types, once
 * onNodeSelected has passed the pick to the delegate.
 */
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"

#include <algorithm>

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/MonsterCandidates.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/list/Vey_BagSpriteIcon.h"
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"
#include "Game/monsters/view/pickers/Vey_NodeSelect.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Menu.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

using enum GeneralType;

constexpr int highestComposeStar = 6;

/// The team types of the lists that fill a slot of the line-up.
constexpr bool fillsLineUp(uint8_t teamType) {
    return teamType == 1 || teamType == 7;
}

// True for team types 1, 2, 3 and 7. monsterEntries leaves the experience monsters out for these.
constexpr bool offersOnlyFighters(uint8_t teamType) {
    return fillsLineUp(teamType) || teamType == 2 || teamType == 3;
}

}  // namespace

Vey_LayerGeneralItemList::Vey_LayerGeneralItemList(GeneralPick pick) : pick_(std::move(pick)) {
    loadLayout("ccbfiles/gui_item_list.ccbi");
    listenToReplies();
}

void Vey_LayerGeneralItemList::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", gridHolder_);
    layout.member("m_pDetailNode", detailHolder_);
    layout.member("m_pTitle", title_);
    layout.member("emptyNote", emptyNote_);
    layout.member("m_pEmptyText", emptyText_);
    layout.member("m_pTitleNode", titleNode_);
    layout.member("m_pComposeMenuNode", tabs_);
    layout.member("m_pGerMenu", monsterTab_);
    layout.member("m_pEquipMenu", equipmentTab_);
    layout.button("onCloseClicked", &Vey_LayerGeneralItemList::popLayerAndRefreshParent);
    layout.button("onGerClick", [this] { showTab(ComposeKind::monster); });
    layout.button("onEquipClick", [this] { showTab(ComposeKind::equipment); });
}

void Vey_LayerGeneralItemList::listenToReplies() {
    // The messages on screen go with each reply heard here, but only a success closes the window.
    const auto closeIf = [this](bool done, Reset reset) {
        Zan_Message::removeALLMessage();
        if (done) popLayer(reset);
    };
    const auto onStandUp = [closeIf](const auto& reply) { closeIf(reply.result == teamSuccess, Reset::yes); };
    listen<GerStandupResult>(onStandUp);
    listen<GerLieuStandupResult>(onStandUp);
    // Unlike a stand-up, an unload closes the window without a reset of the opener.
    listen<GerUnloadResult>(
        [closeIf](const auto& reply) { closeIf(reply.result == teamSuccess, Reset::no); });
    // This reply is known by its id alone, so its arrival counts as success.
    onArrival({ItemUpEquipResult::id}, [closeIf] { closeIf(true, Reset::yes); });
}

// A rank that falls back, or a monster or a piece that arrives or goes unasked, changes the grid and maybe
// the row, not what the player looks at.
void Vey_LayerGeneralItemList::onStoresChanged() {
    keepsSelection_ = true;
    dirty();
}

void Vey_LayerGeneralItemList::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    // The notification carries the uid in its payload and is shared by the bag icons, not bound to
    // one window. onExit therefore stops observing, or a window that has left would go on reacting
    // to taps.
    engine::observe(this, Vey_BagNodeIcon::selectionChanged,
                    [this](std::string_view payload) { select(Vey_BagNodeIcon::selectedValue(payload)); });
}

void Vey_LayerGeneralItemList::onExit() {
    engine::stopObserving(this, Vey_BagNodeIcon::selectionChanged);
    Zan_LayerWindow::onExit();
}

// Entries

bool Vey_LayerGeneralItemList::isCompose() const {
    // These three types draw a Vey_NodeSelect row and answer through the delegate; onNodeSelected
    // ignores the others.
    return pick_.type == randomCompose || pick_.type == composePick || pick_.type == spareMonsterPick;
}

// For randomCompose and composePick the answer follows selectType, which the tabs change;
// otherwise the type fixes it. Heading, icons, detail row and empty note all rely on it, so a new
// type that lists monsters has to be named here.
bool Vey_LayerGeneralItemList::listsMonsters() const {
    if (pick_.type == randomCompose || pick_.type == composePick)
        return pick_.selectType == ComposeKind::monster;
    return pick_.type == slotMonster || pick_.type == rankUpMaterial || pick_.type == lineUpMonster ||
           pick_.type == spareMonsterPick;
}

std::vector<uint64_t> Vey_LayerGeneralItemList::entries() const {
    switch (pick_.type) {
        case equipmentSlot: {
            std::vector<uint64_t> uids = Candidates::forSlot(pick_.itemPos, pick_.itemUid);
            // The piece already in the slot goes in front, where firstSelection finds it. An
            // itemUid of 0 means an empty slot and adds nothing.
            if (pick_.itemUid != 0) uids.insert(uids.begin(), pick_.itemUid);
            return uids;
        }
        case slotMonster:
        case rankUpMaterial:
        case lineUpMonster: return monsterEntries();
        case refineMaterial: return Candidates::forRefine(pick_.itemUid);
        case randomCompose:
            return listsMonsters() ? NSGameHelper::getAllMonstersUidFromGerManager(highestComposeStar,
                                                                                   LineUpFilter::spare)
                                   : NSGameHelper::getAllEquipItemsFromItemManager(highestComposeStar,
                                                                                   LineUpFilter::spare);
        // The candidates appear in reverse: uids 7, 8, 9 are listed as 9, 8, 7, and 9 is selected
        // first.
        case composePick: return {pick_.uids.rbegin(), pick_.uids.rend()};
        case spareMonsterPick: return Candidates::spareMonstersAmong(pick_.uids);
        case allEquipment: return Candidates::monsterEquipment();
        case exchangeCost: return Candidates::forExchange(pick_.typeId, pick_.uids);
    }
    // Reached by a value outside the enum, such as the 0 of a GeneralPick whose type was not set.
    return {};
}

// A list that fills a place offers no monster that the server would refuse there.
std::vector<uint64_t> Vey_LayerGeneralItemList::monsterEntries() const {
    // Rank-up material follows its own rule and skips the filter below. The team type decides
    // this, not the pick type.
    if (pick_.teamType == GeneralPick::materialTeamType)
        return Candidates::forMonsterRankUp(pick_.gerUid, pick_.typeId);
    using Place = Candidates::MonsterFilter::Place;
    const bool fillsPlace = pick_.type == slotMonster || pick_.type == lineUpMonster;
    // With team type 7, lineUpMonster leaves out both the line-up and the experience monsters.
    // slotMonster with 7 leaves out only the latter, so the monster in the slot can be listed and
    // firstSelection can find it.
    return Candidates::monsters(
        {.withExperienceMonsters = !offersOnlyFighters(pick_.teamType),
         .withLineUp = !(pick_.type == lineUpMonster && fillsLineUp(pick_.teamType)),
         .placing = fillsPlace ? std::optional(Place{pick_.teamPos, pick_.gerListType != 0}) : std::nullopt});
}

// For slotMonster this is the listed monster that stands in the slot, matched by partner position
// if gerListType is not 0 and by team position otherwise. If none stands there, and for the other
// types, it is the first entry, or 0 for an empty list.
uint64_t Vey_LayerGeneralItemList::firstSelection(const std::vector<uint64_t>& entries) const {
    if (pick_.type == slotMonster) {
        const auto* team = Zan_TeamData::getInstance();
        const auto standsInSlot = [&](uint64_t uid) {
            return team->checkInTeam(uid) &&
                   pick_.teamPos ==
                       (pick_.gerListType != 0 ? team->getLiPosByGerID(uid) : team->getGerPosByGerID(uid));
        };
        if (const auto found = std::ranges::find_if(entries, standsInSlot); found != entries.end())
            return *found;
    }
    return entries.empty() ? 0 : entries.front();
}

// Drawing

void Vey_LayerGeneralItemList::onResetWnd() {
    showHeading();
    std::vector<uint64_t> uids = entries();
    // exchange clears the flag whether or not the entry is still listed, so it lasts for one
    // redraw. showTab does not set it, and a new tab starts at its first entry.
    const bool keeps =
        std::exchange(keepsSelection_, false) && std::ranges::find(uids, selected_) != uids.end();
    // The selection has to be settled before the grid is filled, because makeIcon marks the icon
    // that matches selected_.
    select(keeps ? selected_ : firstSelection(uids));
    showEmptyNote(uids.empty());
    // The grid takes over the list here, so uids must not be read after this line.
    grid_.show(gridHolder_, Vey_BagNodeIcon::cellSize, std::move(uids),
               [this](uint64_t uid) { return makeIcon(uid); });
}

void Vey_LayerGeneralItemList::showHeading() {
    tabs_->setVisible(pick_.type == randomCompose);
    titleNode_->setVisible(pick_.type != randomCompose);
    title_->setText(listsMonsters() ? "选择精灵" : "选择装备");
    // The tab on show is the disabled one, so only the other can be tapped.
    monsterTab_->setEnabled(!listsMonsters());
    equipmentTab_->setEnabled(listsMonsters());
}

void Vey_LayerGeneralItemList::showEmptyNote(bool isEmpty) {
    emptyNote_->setVisible(isEmpty);
    if (!isEmpty) return;
    const bool fillsPlace = pick_.type == slotMonster || pick_.type == lineUpMonster;
    emptyText_->setText(!listsMonsters() ? "没有可以选择的装备"
                        : fillsPlace     ? "没有可以上阵的精灵"
                                         : "没有可以选择的精灵");
}

void Vey_LayerGeneralItemList::showTab(ComposeKind kind) {
    pick_.selectType = kind;
    // The old scroll position belongs to the list of the other kind.
    grid_.setScroll(0);
    dirty();
}

Ref<Node> Vey_LayerGeneralItemList::makeIcon(uint64_t uid) const {
    Ref<Vey_BagNodeIcon> icon;
    if (listsMonsters()) {
        if (const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid))
            icon = make<Vey_BagSpriteIcon>(*monster, Vey_BagNodeIcon::Use::grid);
    } else if (const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid)) {
        icon = make<Vey_BagEquipIcon>(*item, Vey_BagNodeIcon::Use::grid);
    }
    // A uid without data gives no icon, and null is returned.
    if (icon) icon->checkIsSelct(selected_);
    return icon;
}

// Redraws and taps both end here, which keeps selected_ and the detail row in step. A uid of 0
// leaves the row's holder empty.
void Vey_LayerGeneralItemList::select(uint64_t uid) {
    selected_ = uid;
    detailHolder_->removeAllChildren();
    if (uid != 0) addCentered(*detailHolder_, makeDetailRow(uid));
}

Ref<Node> Vey_LayerGeneralItemList::makeDetailRow(uint64_t uid) const {
    const auto itemRow = [uid](ItemRowType type) {
        return make<Zan_NodeItemUnit>(type, uid, Zan_NodeItemUnit::Icon::bag);
    };
    if (isCompose())
        return Vey_NodeSelect::create(listsMonsters() ? ComposeKind::monster : ComposeKind::equipment, uid,
                                      Vey_NodeSelect::Icon::bag);
    switch (pick_.type) {
        case equipmentSlot:
            // The piece worn now gets the worn counterpart of listKind, and the others get
            // listKind itself.
            return itemRow(uid == pick_.itemUid ? wornRowType(pick_.listKind) : pick_.listKind);
        case refineMaterial: return itemRow(ItemRowType::refineMaterial);
        case allEquipment: return itemRow(ItemRowType::anyEquipment);
        case exchangeCost: return itemRow(ItemRowType::exchangeCost);
        // Left for the monster lists that are not a compose; their team type is used directly as
        // the row type.
        default: return Zan_NodeGerUnit::create(uid, GerRowType{pick_.teamType}, Zan_NodeGerUnit::Icon::bag);
    }
}

// Picks

void Vey_LayerGeneralItemList::onNodeSelected(uint64_t uid, ComposeKind kind) {
    // The weak reference may have lost its node, or the node may be no delegate. The cast gives
    // null in both cases, and the window stays open.
    auto* delegate = dynamic_cast<Vey_NodeSelectDelegate*>(delegate_.get());
    if (!delegate || !isCompose()) return;
    // The delegate hears the pick before the window closes and resets its opener.
    delegate->onNodeSelected(uid, kind);
    popLayer(Reset::yes);
}
