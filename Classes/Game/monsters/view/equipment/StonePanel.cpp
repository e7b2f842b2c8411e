/*
 * Shows the stones worn in a row of slots and sums their attributes in a report. showRunes and
 * showGems share the widgets: each goes through its own positions, fills the slots and sets their
 * locks, adds up the totals and hands them to showReport with its own lookup and number format.
 * bind has to come first, and the placing effects come after a show, because showing clears the
 * holders.
 */
#include "Game/monsters/view/equipment/StonePanel.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/items/view/rows/Zan_NodeStone.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int perfectGemRank = 10;

}  // namespace

void StonePanel::bind(LayoutBinder& layout, std::string_view sumHeading) {
    // The layout numbers the slots from 1 and the report's rows from 0. The count moves on in the
    // last binding of each pass, so a new binding belongs before it.
    for (int number = 1; Slot & slot : slots_) {
        layout.member(format("m_pStoneNode%d", number), slot.holder);
        layout.member(format("m_pUnlockNode%d", number), slot.open);
        layout.member(format("m_pLockNode%d", number), slot.locked);
        layout.member(format("m_pStoneName%d", number), slot.name);
        layout.member(format("m_pStoneTip%d", number), slot.tip);
        layout.member(format("m_pLockStoneTip%d", number++), slot.lockTip);
    }
    for (int number = 0; ReportRow & row : report_) {
        layout.member(format("m_pStoneAttriReport%d", number), row.row);
        layout.member(format("m_pStoneAttriReportSp%d", number), row.icon);
        layout.member(format("m_pStoneAttriReportValue%d", number++), row.value);
    }
    layout.member("m_pStoneNodePos4", essencePlace_);
    layout.member(sumHeading, reportTitle_);
}

void StonePanel::showRunes(const WornItems& items, int level) {
    essencePlace_->setVisible(true);
    WornTotals totals;
    for (int index = 0; const uint8_t position : runePositions) {
        const ItemData* rune = valueAt(items, position);
        const bool flawless = rune && rune->itemLevel >= StoneTables::maxLevel;
        Slot& slot = slots_[index];
        // The icon is made even without a rune; Slot::show then leaves it out and writes the tip
        // instead.
        slot.show(rune, make<Zan_NodeStone>(rune), flawless ? "[无暇]" : "",
                  position == ItemPosition::essenceRune ? tips_.essenceRune : tips_.rune);
        // The index moves on only here, after slots_ has been read with it.
        slot.setLock(level, Zan_StoneData::getInstance()->getUnLockLevel(index++));
        if (rune) totals.add(*rune);
    }
    showReport(totals, getItemAttributeCommon, [](eItem_Attribute_Type type, float total) {
        // hpPercent is the one total shown with a percent sign: 12 gives 12%, and for other types
        // plain 12.
        return format(type == eItem_Attribute_Type::hpPercent ? "%.0f%%" : "%.0f", total);
    });
}

void StonePanel::showGems(const WornItems& items) {
    essencePlace_->setVisible(false);
    WornTotals totals;
    for (size_t index = 0; const uint8_t position : ItemPosition::badges) {
        const ItemData* gem = valueAt(items, position);
        Ref<Node> icon;
        if (gem) {
            icon =
                make<Vey_BagEquipIcon>(*gem, Vey_BagNodeIcon::Use::plain, Vey_BagEquipIcon::WornMark::hidden);
            totals.add(*gem);
        }
        Slot& slot = slots_[index++];
        slot.show(gem, icon, gem && gem->itemRank >= perfectGemRank ? "[完美]" : "", tips_.gem);
        // Level 0 meets a need of 0, so gem slots are always open.
        slot.setLock(0, 0);
    }
    // Gem totals are in hundredths of a percent: 250 shows as 2.5%.
    showReport(totals, getTrainerAttributeCommon,
               [](eItem_Attribute_Type, float total) { return format("%.1f%%", total / 100); });
}

void StonePanel::playPlacing(size_t slot) {
    Node& holder = *slots_[slot].holder;
    // A holder without an icon is an empty slot, which plays nothing.
    if (!holder.getChildren().empty())
        addCentered(holder, engine::readLayout("ccbfiles/efc_stone_equipment.ccbi").root);
}

void StonePanel::playPlacingOnAll() {
    for (size_t slot = 0; slot < slotCount; ++slot) playPlacing(slot);
}

void StonePanel::showReport(const WornTotals& totals, EntryOf entryOf, TextOf textOf) {
    reportTitle_->setVisible(!totals.attributes.empty());
    // The totals fill the rows in their own order, and rows beyond the last total are hidden. With
    // no totals the heading goes as well.
    auto next = totals.attributes.begin();
    for (ReportRow& row : report_) {
        row.row->setVisible(next != totals.attributes.end());
        if (next == totals.attributes.end()) continue;
        const auto [type, total] = *next++;
        row.value->setText(textOf(type, total));
        if (const auto* entry = entryOf(type))
            ItemManager::setSpriteFrame(row.icon, entry->queryValue("Icon").toString());
    }
}

void StonePanel::Slot::show(const ItemData* stone, const Ref<Node>& icon, std::string_view topPrefix,
                            std::string_view emptyText) {
    // A stone without a template is treated like an empty slot.
    const ItemTemplete* kind = stone ? stone->getTemplete() : nullptr;
    holder->removeAllChildren();
    name->setVisible(kind != nullptr);
    tip->setVisible(kind == nullptr);
    if (!kind) return tip->setText(emptyText);
    addCentered(*holder, icon);
    name->setText(std::string(topPrefix) + kind->name);
    NSGameHelper::setQualityColor(name, kind->itemStar);
}

void StonePanel::Slot::setLock(int level, int neededLevel) {
    // The needed level itself opens the slot: with a need of 30, level 29 is locked and 30 is
    // open.
    open->setVisible(level >= neededLevel);
    locked->setVisible(level < neededLevel);
    lockTip->setText(shown::count(neededLevel) + "级解锁");
}
