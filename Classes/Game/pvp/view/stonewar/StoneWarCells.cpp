/*
 * Builds the small pieces of the stone war window and the shared countdown of the plunder hours.
 * The stone icon and the chip dialog decide nothing themselves: a tap finds the enclosing
 * Vey_LayerStoneWarMain among the ancestors and hands the choice or the request to it. The rune
 * list gathers the unique ids of the owned runes anew on each reset, sorts them and has a row
 * built per id.
 */
#include "Game/pvp/view/stonewar/StoneWarCells.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/rows/Zan_NodeStoneUnit.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/data/PlunderCountdown.h"
#include "Game/pvp/data/StoneWarRules.h"
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarMain.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void showPlunderHours(Zan_LayerWindow& window, Label& description, Label& time) {
    // The labels are held weakly, since the timer's function may outlive them; a label that is
    // gone is skipped and the other still updated.
    const auto show = [description = Weak(&description), time = Weak(&time)] {
        const PlunderCountdown countdown = PlunderCountdown::now();
        if (Label* label = description.get()) label->setText(countdown.description());
        if (Label* label = time.get()) label->setText(countdown.timeText());
    };
    // Shown once right away, so that the labels do not keep the layout's text until the timer's
    // first tick.
    show();
    window.timers().every("plunderHours", 1.0f, [show](float) { show(); });
}

// A stone of the strip

Vey_NodeStoneIcon::Vey_NodeStoneIcon(const ItemTemplete* stone) {
    loadLayout("ccbfiles/obj_stone_icon.ccbi");
    composeTip_->setVisible(false);
    select_->setVisible(false);
    if (!stone) return;
    // The tag is how the icon remembers its stone: onItemClicked() sends it to the window, and
    // setCurrentNode() there compares it to move the selection mark.
    setTag(stone->itemID);
    icon_->setPicture(stone->icon);
    NSGameHelper::setHeadFrame(frame_, stone->itemStar, HeadFrame::item);
}

void Vey_NodeStoneIcon::bind(LayoutBinder& layout) {
    layout.member("m_pSprite", icon_);
    layout.member("m_pNodeSelect", select_);
    layout.member("IconFrame", frame_);
    layout.member("iconsize", size_);
    layout.member("m_pNodeComposeTip", composeTip_);
    layout.button("OnItemCliked", &Vey_NodeStoneIcon::onItemClicked);
}

Size Vey_NodeStoneIcon::getSize() const {
    return size_->getContentSize();
}

void Vey_NodeStoneIcon::onItemClicked() {
    if (auto* window = findAncestor<Vey_LayerStoneWarMain>())
        window->setCurrentNode(static_cast<uint16_t>(getTag()));
}

// The chip dialog

Vey_LayerStoneInformation::Vey_LayerStoneInformation(uint16_t chipID, int count, int position)
    : chipID_(chipID), count_(count), position_(position) {
    loadLayout("ccbfiles/gui_stone_information.ccbi");
}

void Vey_LayerStoneInformation::bind(LayoutBinder& layout) {
    layout.member("m_pChipName", name_);
    layout.member("m_pChipDes", description_);
    layout.member("m_pSpriteIcon", icon_);
    layout.member("m_pSpriteFrame", frame_);
    layout.member("m_pNodeRob", rob_);
    layout.member("m_pNodeNoRob", noRob_);
    layout.member("m_pChipNum", number_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onConfirmClicked", &Vey_LayerStoneInformation::onConfirmClicked);
}

void Vey_LayerStoneInformation::onResetWnd() {
    const ItemTemplete* chip = ItemManager::getInstance()->getItemTempleteByID(chipID_);
    // An unknown chip keeps the layout's texts, but its count and the choice of nodes below are
    // still set.
    if (chipID_ >= 1 && chip) {
        name_->setText(chip->name);
        description_->setText(chip->description);
        NSGameHelper::setItemIconDetailByTid(chipID_, 0, {.picture = icon_, .name = name_, .frame = frame_});
    }
    number_->setText(shown::count(count_));
    // The two nodes exclude each other: a count of 0 shows the way to plunder, 1 or more the other
    // one.
    rob_->setVisible(count_ < 1);
    noRob_->setVisible(count_ > 0);
}

void Vey_LayerStoneInformation::onConfirmClicked() {
    // The window is looked up while the dialog is still attached; after removeFromParent() there
    // would be no ancestor to find.
    if (auto* window = findAncestor<Vey_LayerStoneWarMain>()) window->cs_plunder_get_target();
    removeFromParent();
}

// The owned runes

Vey_LayerStoneWarList::Vey_LayerStoneWarList(Node& host) : host_(&host) {
    setContentSize(host.getContentSize());
    dirty();
}

// Sorts ids by looking both items up again for each comparison. The sort is stable, so runes that
// ownedRuneBefore() ranks alike keep the order in which the lists were gathered.
void Vey_LayerStoneWarList::sortArray() {
    ItemManager& items = *ItemManager::getInstance();
    std::ranges::stable_sort(stones_, [&](uint64_t a, uint64_t b) {
        const ItemData* first = items.getItemDataByUID(a);
        const ItemData* second = items.getItemDataByUID(b);
        return first && second && ownedRuneBefore(*first, *second);
    });
}

void Vey_LayerStoneWarList::onResetWnd() {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    const ItemManager& items = *ItemManager::getInstance();
    stones_.clear();
    for (ItemList list : {ItemList::runes, ItemList::experienceRunes, ItemList::essenceRunes}) {
        for (const ItemData* stone : items.getItems(list)) stones_.push_back(stone->itemUID);
    }
    sortArray();
    list_.setSaysNothing("还没有符文");
    list_.show(this, stones_, [](uint64_t uid) {
        return make<Zan_NodeStoneUnit>(uid, uid, StoneListType::stoneWar, StoneLevelUpPos::main);
    });
}
