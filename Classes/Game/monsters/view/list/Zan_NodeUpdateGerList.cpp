/*
 * Lets the player tick monsters to feed to another one, writing each change straight into a vector
 * shared with the opener. A tap on a row reaches changeSelect, whose answer sets the row's tick.
 * Closing only tells the opener to reload, as there is nothing left to hand over. The shared
 * pointer must not be null, since it is dereferenced unchecked.
 */
#include "Game/monsters/view/list/Zan_NodeUpdateGerList.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/GerGrowth.h"
#include "Game/monsters/data/MonsterCandidates.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

Zan_NodeUpdateGerList::Zan_NodeUpdateGerList(Selection selection, uint64_t eaterUid)
    : GerListWindow("m_pListSize", GerRowType::food), selection_(std::move(selection)), eaterUid_(eaterUid) {
    loadLayout("ccbfiles/gui_enhance_gerlist.ccbi");
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_NodeUpdateGerList::bind(LayoutBinder& layout) {
    GerListWindow::bind(layout);
    layout.member("chosenCount", count_);
    layout.button("onSoldClick", &Zan_NodeUpdateGerList::onCloseClicked);
}

std::vector<uint64_t> Zan_NodeUpdateGerList::listedIds() {
    return Candidates::forMonsterLevelUp(eaterUid_);
}

Ref<Node> Zan_NodeUpdateGerList::makeRow(uint64_t id) {
    const auto row = Zan_NodeGerUnit::create(id, rowType());
    row->setIsHeadCanClick(false);
    // A new row is ticked again from the selection, so choices survive a redraw.
    if (contains(*selection_, id)) row->changeSel();
    return row;
}

void Zan_NodeUpdateGerList::onResetWnd() {
    // Monsters that no longer exist are dropped first, so they neither take up room under the
    // limit nor appear in the count.
    std::erase_if(*selection_, [](uint64_t uid) { return !Zan_GerManager::getInstance()->isGerExist(uid); });
    GerListWindow::onResetWnd();
    showCount();
}

void Zan_NodeUpdateGerList::showCount() {
    count_->setText(shown::countOf(selection_->size(), mostGerFood));
}

bool Zan_NodeUpdateGerList::changeSelect(uint64_t uid) {
    // Erasing doubles as the test. With 7 and 9 chosen, a tap on 7 removes it and returns false;
    // another tap appends it, leaving 9, 7, and returns true.
    const bool wasChosen = std::erase(*selection_, uid) != 0;
    // The limit blocks additions only, so a full selection can still be reduced.
    if (!wasChosen && selection_->size() >= mostGerFood) {
        Zan_Message::showMessage("只能选择20个精灵");
        return false;
    }
    if (!wasChosen) selection_->push_back(uid);
    showCount();
    return !wasChosen;
}

void Zan_NodeUpdateGerList::onCloseClicked() {
    // The opener reloads before the base class closes this window.
    if (auto* levelUp = dynamic_cast<FoodTaker*>(getLogicParent())) levelUp->reloadData();
    GerListWindow::onCloseClicked();
}
