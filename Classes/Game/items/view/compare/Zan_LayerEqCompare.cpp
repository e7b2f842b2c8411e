/*
 * Shows another player's or one's own line-up, one page for the trainer and one for each monster.
 * The pager holds the current page; the heads above it move the pager, and the pager's callback
 * selects the head and asks for a redraw. The redraw fills a single set of labels and item cells,
 * shared by all pages, from the monster or the trainer shown. The sub-page for runes and gems
 * replaces the equipment while stonesOpen_ is set, and stays open from page to page.
 */
#include "Game/items/view/compare/Zan_LayerEqCompare.h"

#include "Common/text/Format.h"
#include "Game/growth/view/Vey_NodeRoleCard.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int trainerNameStar = 7;
constexpr int maleSex = 1;
// Shown in cells without a piece, by the cell's index, so the order must match that of the worn
// positions.
constexpr std::string_view monsterSlotNames[] = {"武器", "头饰", "战甲", "翅膀", "符石", "图腾"};
constexpr std::string_view trainerSlotNames[] = {"武器", "手套", "衣服", "眼镜", "手表", "靴子"};

/// By DestinyState.
constexpr Color destinyColors[] = {{200, 200, 200}, {255, 255, 0}, {67, 248, 255}};

// Ties a label of the layout to an attribute's number. The order of the table is also the order of
// trainerTotals_, which is bound and filled by the same index.
struct TrainerTotal {
    std::string_view label;
    int attribute;
    bool isPercentage;
};

constexpr TrainerTotal trainerTotals[] = {
    {"m_pTrainerAttack", 1, false},          {"m_pTrainerBlood", 2, false},
    {"m_pTrainerAoYi", 17, false},           {"m_pAoyiPercentage", 18, true},
    {"m_pAttackToAoyiPercentage", 19, true}, {"m_pBloodToAoyiPercentage", 20, true},
    {"m_pAttackPercentage", 21, true},       {"m_pABloodPercentage", 22, true},
};

// The bonus comes in hundredths of a percent: 1250 becomes (+12.5%).
std::string bonusText(int64_t hundredths) {
    return format("(+%0.1f%%)", static_cast<double>(hundredths) / 100);
}

}  // namespace

// The trainer gets page 0 only if the line-up has a level above zero; otherwise the monsters start
// there. Every change between a page and a monster's index must therefore go through
// firstMonsterPage_.
Zan_LayerEqCompare::Zan_LayerEqCompare(ViewedLineUp lineUp, int startIndex)
    : lineUp_(std::move(lineUp)), firstMonsterPage_(lineUp_.level() > 0 ? 1 : 0) {
    loadLayout("ccbfiles/gui_result_compareteam2.ccbi");
    title_->setText(lineUp_.name);
    // An index without a monster falls back to the first one.
    const int start = elementAt(lineUp_.monsters, startIndex) ? startIndex : 0;
    // With a trainer's page, a start index of 2 opens page 3.
    pager_.setPage(firstMonsterPage_ + start);
    pager_.show(pageHolder_, firstMonsterPage_ + lineUp_.monsters.size(),
                [this](int page) { return makePage(page); });
    pager_.setOnPageChanged([this](int page) {
        // On the trainer's page this passes -1, which is no monster's index; the trainer's own
        // head is marked in onResetWnd.
        heads_.changeSelect(page - firstMonsterPage_);
        heads_.revealSelected();
        dirty();
    });
    showHeads();
    // Needed here because the heads did not exist when the pager was set to its first page.
    heads_.changeSelect(start);
    heads_.scrollToHead(start > 0 ? 1 : 0);
}

void Zan_LayerEqCompare::bind(LayoutBinder& layout) {
    layout.member("text_tile", title_);
    layout.member("m_pScoller", pageHolder_);
    layout.member("m_pTrainerIconNode", trainerHeadHolder_);
    layout.member("equipmentPanel", equipmentPanel_);
    layout.member("m_pStoneNodeContainer", stonePanel_);
    layout.member("m_pStoneChange", runesButton_);
    layout.member("m_pTrainerAoyiMenuImage", gemsButton_);
    layout.members("item{}", itemHolders_);
    layout.members("itemname{}", itemNames_);
    heads_.bind(layout);
    stones_.bind(layout);
    bindAttributes(layout);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onStoneChangeClick", &Zan_LayerEqCompare::onStoneChangeClick);
    layout.button("onAoYiChangeClick", &Zan_LayerEqCompare::toggleStones);
}

void Zan_LayerEqCompare::bindAttributes(LayoutBinder& layout) {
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

// Pages

void Zan_LayerEqCompare::showHeads() {
    const TrainerEquipCompare& trainer = lineUp_.trainer;
    // The player's own head comes from the player's data, another trainer's from the viewed
    // record.
    const TrainerHead head = lineUp_.isSelf ? TrainerHead::ofPlayer()
                                            : TrainerHead{trainer.titleId, trainer.sex == maleSex,
                                                          lineUp_.skinId, lineUp_.roleLevel};
    trainerHead_ = make<Zan_NodeGerAid>(head, [this] { moveToIndex(0); });
    addCentered(*trainerHeadHolder_, trainerHead_);
    heads_.show(lineUp_.monsters.size(), [this](int index) {
        // The index is captured by value, as the click comes long after this call has ended.
        return make<Zan_NodeGerAid>(lineUp_.monsters[index].ger,
                                    [this, index] { moveToIndex(firstMonsterPage_ + index); });
    });
}

Ref<Node> Zan_LayerEqCompare::makePage(int page) const {
    // The trainer's page 0 gives the index -1, for which elementAt has no monster, and so the
    // trainer's card is made below.
    if (const ViewedMonster* monster = elementAt(lineUp_.monsters, page - firstMonsterPage_))
        return Zan_NodeGerCard::create(monster->ger.typeID, monster->ger.quallity, monster->records());
    const TrainerEquipCompare& trainer = lineUp_.trainer;
    const auto card = make<Vey_NodeRoleCard>(
        TrainerLook{static_cast<int32_t>(trainer.trainerId), static_cast<int32_t>(trainer.specialization),
                    trainer.sex, lineUp_.skin()},
        "");
    card->setNameVisible(false);
    card->setScale(0.9f);  // Its pedestal reaches below it.
    return card;
}

// Null on the trainer's page. The pointer leads into lineUp_, which must keep its monsters
// unchanged while it is used.
const ViewedMonster* Zan_LayerEqCompare::shownMonster() const {
    return elementAt(lineUp_.monsters, pager_.getPage() - firstMonsterPage_);
}

void Zan_LayerEqCompare::onResetWnd() {
    const ViewedMonster* monster = shownMonster();
    runesButton_->setVisible(monster != nullptr);
    monsterPanel_->setVisible(monster != nullptr);
    gemsButton_->setVisible(showsTrainer());
    trainerPanel_->setVisible(showsTrainer());
    trainerTitle_->setVisible(showsTrainer());
    trainerHead_->setIsSelect(showsTrainer());

    // Both buttons follow the same flag, so the right one is already pressed when the player pages
    // between trainer and monster.
    runesButton_->setSelected(stonesOpen_);
    gemsButton_->setSelected(stonesOpen_);
    equipmentPanel_->setVisible(!stonesOpen_);
    stonePanel_->setVisible(stonesOpen_);
    if (monster) {
        showMonster(*monster);
    } else if (showsTrainer()) {
        showTrainer();
    }
}

void Zan_LayerEqCompare::showMonster(const ViewedMonster& monster) {
    const GerData& ger = monster.ger;
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(ger.typeID, ger.quallity));
    NSGameHelper::setQualityColor(name_, ger.getTemplateStar());
    stars_.show(ger.getTemplateStar());
    level_->setText(std::to_string(ger.level));
    attack_->setText(std::to_string(ger.attack));
    life_->setText(std::to_string(ger.hpMax));
    fightPower_->setText(std::to_string(ger.fightPower));
    proMean_->setText(std::to_string(ger.proMean));
    showDestinies(monster, ger.getTemplete());

    const TeamDataStruct slot = monster.records();
    WornTotals totals;
    for (size_t index = 0; index < itemHolders_.size(); ++index) {
        // The worn positions start at 1 here: the first cell shows items[1], the sixth items[6].
        const ItemData* piece = slot.items[index + 1];
        setItemShow(index, piece, monsterSlotNames[index], &slot);
        if (piece) totals.add(*piece);
    }
    itemAttackBonus_->setText(bonusText(totals.attackBonus));
    itemLifeBonus_->setText(bonusText(totals.lifeBonus));
    // These two belong to the whole line-up and are the same on every monster's page, unlike the
    // two above, which sum this monster's own items.
    attackBonus_->setText(bonusText(lineUp_.attackBonus));
    lifeBonus_->setText(bonusText(lineUp_.lifeBonus));
    // Filled only while open. Opening the sub-page asks for a redraw, which comes through here
    // again.
    if (stonesOpen_) stones_.showRunes(monster.items, lineUp_.level());
}

void Zan_LayerEqCompare::showDestinies(const ViewedMonster& monster, const GerTemplete* kind) {
    for (size_t index = 0; Label * label : destinies_) {
        // Without a template every id counts as 0, which stands for no destiny and hides the
        // label.
        const int32_t id = kind ? kind->destinyIDs[index++] : 0;
        const Zan_DestinyData* destiny =
            id != 0 ? Zan_DestinyManager::getInstance()->getDestinyDataByID(id) : nullptr;
        label->setVisible(destiny != nullptr);
        if (!destiny) continue;
        label->setText(format("[%s]", destiny->destinyName));
        // The state is used directly as an index, so the colours need one entry for each state, in
        // the order of the enum.
        label->setColor(destinyColors[static_cast<size_t>(lineUp_.stateOf(*destiny, monster))]);
    }
}

void Zan_LayerEqCompare::showTrainer() {
    const TrainerEquipCompare& trainer = lineUp_.trainer;
    NSGameHelper::setNameByStar(name_, lineUp_.name, trainerNameStar);
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(trainer.titleId);
    trainerTitle_->setText(title ? title->titleName : "");
    level_->setText(std::to_string(lineUp_.level()));
    // The stars are shared with the monsters' pages and would otherwise keep the last monster's
    // number.
    stars_.show(0);
    for (size_t index = 0; index < itemHolders_.size(); ++index)
        setItemShow(index, valueAt(trainer.items, ItemPosition::trainerEquipment[index]),
                    trainerSlotNames[index], nullptr);

    WornTotals totals;
    for (const auto& [position, item] : trainer.items) {
        // The totals go by position and not by the six cells, so whatever isOnTrainer accepts is
        // counted, whether or not a cell shows it.
        if (ItemPosition::isOnTrainer(position)) totals.add(item);
    }
    trainerAttackBonus_->setText(bonusText(totals.attackBonus));
    trainerLifeBonus_->setText(bonusText(totals.lifeBonus));
    for (size_t index = 0; const TrainerTotal& row : trainerTotals) {
        const float total = totals.attributes[eItem_Attribute_Type{row.attribute}];
        // Percentages are in hundredths, so 1250 reads 12.5%; the others are rounded to whole
        // numbers.
        trainerTotals_[index++]->setText(row.isPercentage ? format("%.1f%%", total / 100)
                                                          : format("%.0f", total));
    }
    if (stonesOpen_) stones_.showGems(trainer.items);
}

void Zan_LayerEqCompare::setItemShow(size_t index, const ItemData* piece, std::string_view slotName,
                                     const TeamDataStruct* slot) {
    Node& holder = *itemHolders_[index];
    Label* label = itemNames_[index];
    const ItemTemplete* kind = piece ? piece->getTemplete() : nullptr;
    // The cells are reused by every page, so the previous icon and effect must go first, even if
    // the new cell is empty.
    holder.removeAllChildren();
    // A piece whose template is not found looks like an empty cell: the slot's name in white and
    // no icon.
    label->setText(kind ? std::string_view(kind->name) : slotName);
    if (!kind) return label->setColor({255, 255, 255});

    NSGameHelper::setQualityColor(label, kind->itemStar);
    addCentered(holder, make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::plain,
                                               Vey_BagEquipIcon::WornMark::hidden));
    // The suit is judged against everything the monster wears, which is why the whole slot is
    // passed in.
    if (slot && Zan_TeamData::checkSuitActivate(*piece, *slot))
        addCentered(holder, engine::readLayout("ccbfiles/efc_taozhuang_01.ccbi").root);
}

// The sub-page

void Zan_LayerEqCompare::onStoneChangeClick() {
    const int needed = Zan_StoneData::getInstance()->getUnLockLevel();
    // The level only bars opening; an open sub-page can be closed at any level. It is the level of
    // the viewed trainer that counts: if 30 is needed, 29 gets the message.
    if (stonesOpen_ || lineUp_.level() >= needed) return toggleStones();
    Zan_Message::showMessage(
        format(lineUp_.isSelf ? "角色达到%d级开放符文系统" : "对手达到%d级开放符文系统", needed));
}

void Zan_LayerEqCompare::toggleStones() {
    // The gems' button comes straight here, without the level check that the runes have. The
    // redraw swaps the panels and fills the one that opens.
    stonesOpen_ = !stonesOpen_;
    dirty();
}
