/*
 * Shows one given line-up in a window: a pager turns between the trainer's card and the monsters'
 * cards, a strip of heads follows it, and a panel shows what the current one wears or its stones.
 * The line-up is held as a constant, so the page number and stonesOpen_ decide what is drawn. Page
 * changes and the two stone buttons alter that state and call dirty(), and onResetWnd() then
 * redraws the panel from it.
 */
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"

#include "Common/text/Format.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/monsters/view/Vey_NodeRoleCard.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int maleSex = 1;

}  // namespace

// lineUp_ has to stay declared before firstMonsterPage_, which is worked out from its level. With
// a trainer of level 30 and startIndex 2, the window opens on page 1 + 2 = 3; with level 0 there
// is no trainer's page and it opens on page 2.
Zan_LayerEqCompare::Zan_LayerEqCompare(ViewedLineUp lineUp, int startIndex)
    : lineUp_(std::move(lineUp)), firstMonsterPage_(lineUp_.level() > 0 ? 1 : 0) {
    loadLayout("ccbfiles/gui_result_compareteam2.ccbi");
    title_->setText(lineUp_.name);
    const int start = elementAt(lineUp_.monsters, startIndex) ? startIndex : 0;
    pager_.setPage(firstMonsterPage_ + start);
    pager_.show(pageHolder_, firstMonsterPage_ + lineUp_.monsters.size(),
                [this](int page) { return makePage(page); });
    // Set after the opening page, so the constructor has to select that page's head itself further
    // down.
    pager_.setOnPageChanged([this](int page) {
        heads_.changeSelect(page - firstMonsterPage_);
        heads_.revealSelected();
        dirty();
    });
    showHeads();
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
    heads_.bind(layout);
    sheet_.bind(layout);
    stones_.bind(layout, "m_pAttributeSum");
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onStoneChangeClick", &Zan_LayerEqCompare::onStoneChangeClick);
    layout.button("onAoYiChangeClick", &Zan_LayerEqCompare::toggleStones);
}

// Pages

void Zan_LayerEqCompare::showHeads() {
    const TrainerEquipCompare& trainer = lineUp_.trainer;
    const TrainerHead head = lineUp_.isSelf ? TrainerHead::ofPlayer()
                                            : TrainerHead{trainer.titleId, trainer.sex == maleSex,
                                                          lineUp_.skinId, lineUp_.roleLevel};
    trainerHead_ = make<Zan_NodeGerAid>(head, [this] { moveToIndex(0); });
    addCentered(*trainerHeadHolder_, trainerHead_);
    heads_.show(lineUp_.monsters.size(), [this](int index) {
        return make<Zan_NodeGerAid>(lineUp_.monsters[index].ger,
                                    [this, index] { moveToIndex(firstMonsterPage_ + index); });
    });
}

// Page 0 of a line-up with a trainer gives index -1, which is no monster, and so falls through to
// the trainer's card.
Ref<Node> Zan_LayerEqCompare::makePage(int page) const {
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

// Null also for a line-up without monsters, so a null result alone does not mean the trainer;
// onResetWnd() tests showsTrainer() as well.
const ViewedMonster* Zan_LayerEqCompare::shownMonster() const {
    return elementAt(lineUp_.monsters, pager_.getPage() - firstMonsterPage_);
}

void Zan_LayerEqCompare::onResetWnd() {
    const ViewedMonster* monster = shownMonster();
    runesButton_->setVisible(monster != nullptr);
    gemsButton_->setVisible(showsTrainer());
    trainerHead_->setIsSelect(showsTrainer());

    // Both buttons take the same state, as each is visible only on its own kind of page.
    runesButton_->setSelected(stonesOpen_);
    gemsButton_->setSelected(stonesOpen_);
    equipmentPanel_->setVisible(!stonesOpen_);
    stonePanel_->setVisible(stonesOpen_);
    if (monster) {
        sheet_.showMonster(
            monster->records(), {lineUp_.attackBonus, lineUp_.lifeBonus},
            [&](const Zan_DestinyData& destiny) { return lineUp_.stateOf(destiny, *monster); });
        // The stones are filled in only while they are open. Opening them comes through here too,
        // so they are never shown with an earlier page's content.
        if (stonesOpen_) stones_.showRunes(monster->items, lineUp_.level());
    } else if (showsTrainer()) {
        sheet_.showTrainer(lineUp_.name, lineUp_.trainer.titleId, lineUp_.level(), lineUp_.trainer.items);
        if (stonesOpen_) stones_.showGems(lineUp_.trainer.items);
    } else {
        sheet_.showNobody();
    }
    // Has to follow showRunes() or showGems(), because showing the slots anew ends the effect.
    if (stonesOpen_) stones_.playPlacingOnAll();
}

// The sub-page

void Zan_LayerEqCompare::onStoneChangeClick() {
    const int needed = Zan_StoneData::getInstance()->getUnLockLevel();
    // Closing needs no level. Opening goes by the level of the trainer on show, not the player's:
    // if 30 is needed, a line-up of level 29 gets the message and one of level 30 opens.
    if (stonesOpen_ || lineUp_.level() >= needed) return toggleStones();
    Zan_Message::showMessage(
        format(lineUp_.isSelf ? "角色达到%d级开放符文系统" : "对手达到%d级开放符文系统", needed));
}

void Zan_LayerEqCompare::toggleStones() {
    // The flag belongs to the window and not to a page, so the sub-page stays open from one page
    // to the next.
    stonesOpen_ = !stonesOpen_;
    dirty();
}
