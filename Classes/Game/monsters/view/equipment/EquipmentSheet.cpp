/*
 * Fills the widgets of a line-up page, which bind has to connect before anything is shown.
 * showMonster, showTrainer and showNobody switch the panels and rewrite the name, level, stars and
 * six pieces that they share, so one sheet can go from one to another; the first two also fill the
 * numbers of their own panel. The pieces go through setItemShow, and owner_ decides how a piece is
 * named and a monster's name coloured.
 */
#include "Game/monsters/view/equipment/EquipmentSheet.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int trainerNameStar = 7;
// Both lists follow the order of itemHolders_; showNobody uses the monster's names too.
constexpr std::string_view monsterSlotNames[] = {"武器", "头饰", "战甲", "翅膀", "符石", "图腾"};
constexpr std::string_view trainerSlotNames[] = {"武器", "手套", "衣服", "眼镜", "手表", "靴子"};

/// By DestinyState.
constexpr Color destinyColors[] = {{200, 200, 200}, {255, 255, 0}, {67, 248, 255}};

struct TrainerTotal {
    std::string_view label;
    int attribute;
    bool isPercentage;
};

// The attribute is the number of an eItem_Attribute_Type. Percentages are held in hundredths of a
// percent: 1250 shows as 12.5%. A row and its label in trainerTotals_ share an index, so both need
// the same length.
constexpr TrainerTotal trainerTotals[] = {
    {"m_pTrainerAttack", 1, false},          {"m_pTrainerBlood", 2, false},
    {"m_pTrainerAoYi", 17, false},           {"m_pAoyiPercentage", 18, true},
    {"m_pAttackToAoyiPercentage", 19, true}, {"m_pBloodToAoyiPercentage", 20, true},
    {"m_pAttackPercentage", 21, true},       {"m_pABloodPercentage", 22, true},
};

std::string bonusText(int64_t hundredths) {
    return "(" + statBonusText(hundredths) + ")";
}

}  // namespace

void EquipmentSheet::bind(LayoutBinder& layout) {
    layout.members("item{}", itemHolders_);
    layout.members("itemname{}", itemNames_);
    layout.member("m_pGerName", name_);
    layout.member("m_pLevel", level_);
    stars_.bind(layout);

    layout.member("m_pGerAttrNode", monsterPanel_);
    layout.member("m_pAttack", attack_);
    layout.member("m_pLife", life_);
    layout.member("m_pFightPower", fightPower_);
    layout.member("m_pPromean", proMean_);
    layout.member("m_pItemAttackEx", itemAttackBonus_);
    layout.member("m_pItemHpEx", itemLifeBonus_);
    layout.member("m_pGerAttackEx", attackBonus_);
    layout.member("m_pGerHpEx", lifeBonus_);
    layout.members("destinyName{}", destinies_);

    layout.member("m_pTrainerAttrNode", trainerPanel_);
    layout.member("m_pTrainerRank", trainerTitle_);
    layout.member("m_pTrainerItemAttackEx", trainerAttackBonus_);
    layout.member("m_pTrainerItemHpEx", trainerLifeBonus_);
    for (size_t index = 0; index < trainerTotals_.size(); ++index)
        layout.member(trainerTotals[index].label, trainerTotals_[index]);
}

void EquipmentSheet::showPanels(Shown shown) {
    monsterPanel_->setVisible(shown == Shown::monster);
    trainerPanel_->setVisible(shown == Shown::trainer);
    trainerTitle_->setVisible(shown == Shown::trainer);
}

void EquipmentSheet::showMonster(const TeamDataStruct& slot, StatBonus partners, const StateOf& stateOf) {
    const GerData& ger = *slot.ger;
    showPanels(Shown::monster);
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(ger.typeID, ger.quallity));
    const auto colorize =
        owner_ == Owner::player ? NSGameHelper::setColorByStar : NSGameHelper::setQualityColor;
    colorize(name_, ger.getTemplateStar());
    stars_.show(ger.getTemplateStar());
    level_->setText(std::to_string(ger.level));
    attack_->setText(std::to_string(ger.attack));
    life_->setText(std::to_string(ger.hpMax));
    fightPower_->setText(std::to_string(ger.fightPower));
    proMean_->setText(std::to_string(ger.proMean));
    showDestinies(ger.getTemplete(), stateOf);

    // The slot's pieces count from 1: holder 0 takes items[1] and holder 5 takes items[6].
    for (size_t index = 0; index < slotCount; ++index)
        setItemShow(index, slot.items[index + 1], monsterSlotNames[index], &slot);
    // The bonus of the pieces is worked out here from the slot, while that of the partners comes
    // ready from the caller.
    const StatBonus pieces = equipmentRankBonus(slot);
    itemAttackBonus_->setText(bonusText(pieces.attack));
    itemLifeBonus_->setText(bonusText(pieces.hp));
    attackBonus_->setText(bonusText(partners.attack));
    lifeBonus_->setText(bonusText(partners.hp));
}

void EquipmentSheet::showDestinies(const GerTemplete* kind, const StateOf& stateOf) {
    for (int index = 0; Label * label : destinies_) {
        // Without a template the id is 0 for each label, so all the destinies are hidden. An id of
        // 0 is not looked up.
        const int32_t id = kind ? kind->getDestinyByIndex(index++) : 0;
        const Zan_DestinyData* destiny =
            id != 0 ? Zan_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
        label->setVisible(destiny != nullptr);
        if (!destiny) continue;
        label->setText(format("[%s]", destiny->destinyName));
        // The state's number is its place in destinyColors; a new or moved DestinyState needs the
        // table changed too.
        label->setColor(destinyColors[static_cast<size_t>(stateOf(*destiny))]);
    }
}

void EquipmentSheet::showTrainer(std::string_view name, uint8_t titleId, int level, const WornItems& items) {
    showPanels(Shown::trainer);
    NSGameHelper::setNameByStar(name_, name, trainerNameStar);
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(titleId);
    trainerTitle_->setText(title ? title->titleName : "");
    level_->setText(std::to_string(level));
    stars_.show(0);
    // The trainer's pieces are looked up by position, and the null slot keeps the suit effect off
    // them.
    for (size_t index = 0; index < slotCount; ++index)
        setItemShow(index, valueAt(items, ItemPosition::trainerEquipment[index]), trainerSlotNames[index],
                    nullptr);

    WornTotals totals;
    for (const auto& [position, item] : items) {
        // Items worn elsewhere than on the trainer are left out of the totals.
        if (ItemPosition::isOnTrainer(position)) totals.add(item);
    }
    trainerAttackBonus_->setText(bonusText(totals.attackBonus));
    trainerLifeBonus_->setText(bonusText(totals.lifeBonus));
    for (size_t index = 0; const TrainerTotal& row : trainerTotals) {
        const float total = totals.attributes[eItem_Attribute_Type{row.attribute}];
        trainerTotals_[index++]->setText(row.isPercentage ? format("%.1f%%", total / 100)
                                                          : format("%.0f", total));
    }
}

// The numbers in the two panels are not cleared, as showPanels hides both. The name, level and
// stars lie outside that switch and have to be emptied.
void EquipmentSheet::showNobody() {
    showPanels(Shown::nobody);
    name_->setText("");
    level_->setText("");
    stars_.show(0);
    for (size_t index = 0; index < slotCount; ++index)
        setItemShow(index, nullptr, monsterSlotNames[index], nullptr);
}

void EquipmentSheet::setItemShow(size_t index, const ItemData* piece, std::string_view slotName,
                                 const TeamDataStruct* slot) {
    Node& holder = *itemHolders_[index];
    Label* label = itemNames_[index];
    const ItemTemplete* kind = piece ? piece->getTemplete() : nullptr;
    // Removes the last piece's icon and suit effect, which would otherwise pile up as the sheet is
    // filled again.
    holder.removeAllChildren();
    // A piece without a template counts as an empty slot. The white has to be set, since the label
    // may still carry the quality colour of an earlier piece.
    if (!kind) {
        label->setText(slotName);
        return label->setColor(colors::white);
    }
    // realName is asked by uid, so it serves the player's own pieces; those of others get the
    // plain name of their kind.
    label->setText(owner_ == Owner::player ? ItemManager::getInstance()->realName(piece->itemUID, true)
                                           : kind->name);
    NSGameHelper::setQualityColor(label, kind->itemStar);
    addCentered(holder, make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::plain,
                                               Vey_BagEquipIcon::WornMark::hidden));
    // The suit check needs all that the monster wears, hence the whole slot and not just the
    // piece.
    if (slot && Zan_TeamData::checkSuitActivate(*piece, *slot))
        addCentered(holder, engine::readLayout("ccbfiles/efc_taozhuang_01.ccbi").root);
}
