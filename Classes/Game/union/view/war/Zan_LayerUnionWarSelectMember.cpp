/*
 * Shows the union's members as a grid in which those with a title pick the fighters for the war,
 * then signs the union up or sends the changed choice. The choice itself lives in the war's data
 * manager, where a tap on a member changes it; the window keeps only the order of the role ids it
 * shows. A redraw builds that order afresh, a sort rearranges it, and both end by making the table
 * anew. Plain members see just the chosen fighters and cannot change them.
 */
#include "Game/union/view/war/Zan_LayerUnionWarSelectMember.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/view/war/UnionWarRules.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_UnionWarDataManager& war() {
    return *Zan_UnionWarDataManager::getInstance();
}

// A player whose own entry is not found counts as a plain member and so may not choose.
UnionTitle ownTitle() {
    const Vey_FamilyMember* self = Zan_UnionManager::getInstance()->getMyFamilyInfo();
    return self ? self->familyTitle : UnionTitle::member;
}

// Null for a role id that is not among the members; the sort and the member cells check for it.
const Vey_FamilyMember* memberOf(uint32_t roleID) {
    return Zan_UnionManager::getInstance()->getInfo().getMemberByUID(roleID);
}

}  // namespace

Zan_LayerUnionWarSelectMember::Zan_LayerUnionWarSelectMember() {
    // The member cell, read only for its size, has a name label too: the window's own, read after it, is the
    // one that says the phase.
    loadResource("ccbfiles/obj_unionwar_selectmember.ccbi");
    loadLayout("ccbfiles/gui_unionwar_selectmember.ccbi");
}

void Zan_LayerUnionWarSelectMember::bind(LayoutBinder& layout) {
    layout.member("m_pTime", time_);
    layout.member("m_pName", name_);
    layout.member("m_pShowNum", showNum_);
    layout.member("m_pStatusDis", statusDescription_);
    layout.member("m_pNodeScroll", scroll_);
    layout.member("m_pConfirm", confirm_);
    layout.member("cellSize", cellSize_);
    layout.button("onConfirmClick", &Zan_LayerUnionWarSelectMember::onConfirmClick);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onSortByFightPowerClick", [this] { sortBy(comesFirstByFightPower); });
    layout.button("onSortByLevelClick", [this] { sortBy(comesFirstByLevel); });
}

void Zan_LayerUnionWarSelectMember::setHeaderString(const std::string& status,
                                                    const std::string& description) {
    name_->setText(format("%s", status));
    statusDescription_->setText(format("%s", description));
}

void Zan_LayerUnionWarSelectMember::onResetWnd() {
    // The order starts anew, so a redraw drops a sort by fight power or level.
    shown_.clear();
    const bool titled = ownTitle() != UnionTitle::member;
    std::vector<Vey_FamilyMember> members;
    for (const Vey_FamilyMember& member : Zan_UnionManager::getInstance()->getInfo().members) {
        // isInFighterVec gives a position, and 0 is a hit as well, hence the test for zero or
        // more.
        if (titled || war().isInFighterVec(member.roleID) >= 0) members.push_back(member);
    }
    if (titled) {
        const std::vector<uint32_t>& chosen = war().getFighterVec();
        // Stable, so members who rank equal for the selection stay in the order of the union's own
        // list.
        std::ranges::stable_sort(
            members, [&](const auto& a, const auto& b) { return comesFirstForSelection(a, b, chosen); });
    }
    for (const Vey_FamilyMember& member : members) shown_.push_back(member.roleID);
    confirm_->setVisible(titled);
    showNum_->setVisible(titled);
    showTable();
}

void Zan_LayerUnionWarSelectMember::sortBy(bool (*comesFirst)(const Vey_FamilyMember&,
                                                              const Vey_FamilyMember&)) {
    // Stable as well, so sorts can be combined: by level first and then by fight power leaves
    // members of equal power in order of level.
    std::ranges::stable_sort(shown_, [&](uint32_t a, uint32_t b) {
        const Vey_FamilyMember* first = memberOf(a);
        const Vey_FamilyMember* second = memberOf(b);
        return first && second && comesFirst(*first, *second);
    });
    showTable();
}

void Zan_LayerUnionWarSelectMember::showTable() {
    // Rounds up, so that a part-filled last row is counted: with perRow at 4, 9 members give (9 +
    // 3) / 4 = 3 rows.
    const size_t rows = (shown_.size() + perRow - 1) / perRow;
    const Size cell = cellSize_->getContentSize();
    // The row maker holds its own copy of the order, so a change to shown_ appears only after
    // another showTable().
    table_.show(scroll_, {cell.width * perRow, cell.height + 20}, rows,
                [shown = shown_, cell](int row) -> Ref<Node> {
                    auto line = make<Node>();
                    line->setContentSize({cell.width * perRow, cell.height + 20});
                    for (int i = 0; i < perRow; ++i) {
                        // With perRow at 4, place 1 of row 2 is index 9. The last row stops at the
                        // first index past the end.
                        const size_t index = static_cast<size_t>(row) * perRow + static_cast<size_t>(i);
                        if (index >= shown.size()) break;
                        auto member = make<Zan_NodeUnionWarSelectMember>(shown[index]);
                        line->addChild(member);
                        // The cell starts at a height of 20, which takes up the 20 that a row is
                        // higher than a cell.
                        member->setPosition({static_cast<float>(i) * cell.width, 20});
                    }
                    return line;
                });
}

void Zan_LayerUnionWarSelectMember::setTableViewReload() {
    // Read before the table is made anew and put back afterwards, so a tap far down the list does
    // not lose the player's place.
    const float offset = table_.getScroll();
    showTable();
    table_.setScroll(offset);
}

void Zan_LayerUnionWarSelectMember::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    const UnionWarCalendar& calendar = war().getInfo().calendar;
    const uint32_t now = serverTime();
    // With preEndTime at 100 and randomEndTime at 200, everyone counts down to 100 at first. At
    // 150 a signed-up union counts to 200 and one that is not to resultTime.
    const uint32_t until = now < calendar.preEndTime                                ? calendar.preEndTime
                           : now < calendar.randomEndTime && war().getInfo().isSign ? calendar.randomEndTime
                                                                                    : calendar.resultTime;
    time_->setText(Zan_UnionWarDataManager::countdownText(until));
    // Refreshed on each tick, so a member cell need not tell the window that the choice has
    // changed.
    showNum_->setText(shown::countOf(war().getFighterNum(), shown_.size()));
}

void Zan_LayerUnionWarSelectMember::onConfirmClick() {
    const uint16_t needed = war().getInfo().signNeedNum;
    // Too few fighters end it here with a message, and nothing is sent.
    if (war().getFighterNum() < needed)
        return Zan_Message::showMessage(format("公会战需要%d个成员一同参加！", needed));
    Zan_Message::showConfirm({.title = "提示",
                              .text = "您选择了出战的公会成员，是否继续？",
                              .ok = "确定",
                              .cancel = "取消",
                              .onOk = [self = Weak(this)] {
                                  // The request goes out even if the window has closed before the
                                  // player answers; the weak pointer then only skips the pop.
                                  Zan_Message::showWait();
                                  if (war().getInfo().isSign)
                                      war().cs_familyfight_select_fighter();
                                  else
                                      war().cs_family_fight_sign();
                                  // Cancelled, the choice stays open to be changed.
                                  if (Zan_LayerUnionWarSelectMember* selection = self.get())
                                      selection->popLayer(Reset::no);
                              }});
}

// A member

Zan_NodeUnionWarSelectMember::Zan_NodeUnionWarSelectMember(uint32_t roleID) : roleID_(roleID) {
    loadLayout("ccbfiles/obj_unionwar_selectmember.ccbi");
}

void Zan_NodeUnionWarSelectMember::bind(LayoutBinder& layout) {
    layout.member("m_pLevel", level_);
    layout.member("m_pName", name_);
    layout.member("m_pFightPower", fightPower_);
    layout.member("m_pNodeSelected", selected_);
    layout.member("m_pIcon", icon_);
    layout.button("onIconClick", &Zan_NodeUnionWarSelectMember::onIconClick);
}

void Zan_NodeUnionWarSelectMember::onResetWnd() {
    const Vey_FamilyMember* member = memberOf(roleID_);
    if (!member) return;
    level_->setText(shown::level(member->roleLevel));
    name_->setText(member->roleName);
    fightPower_->setText(NSGameHelper::FormatNumber(member->fightPower));
    NSGameHelper::setRoleIcon(icon_, member->isMale, member->headID, member->title);
    // Plain members get no selection mark, since their list holds nobody but chosen fighters.
    selected_->setVisible(ownTitle() != UnionTitle::member && war().isInFighterVec(roleID_) >= 0);
}

void Zan_NodeUnionWarSelectMember::onIconClick() {
    const UnionTitle title = ownTitle();
    if (title == UnionTitle::member) return;
    // Once the union is signed up, only the leader changes its fighters.
    if (title == UnionTitle::deputy && war().getInfo().isSign) return;
    // This and the next line read the state before PushFigherToVec changes the choice.
    const bool wasChosen = war().isInFighterVec(roleID_) >= 0;
    const bool wasFull = war().getFighterNum() >= war().getInfo().signNeedNum;
    war().PushFigherToVec(roleID_);
    setSelectNodeVisible(!wasChosen);
    // A pick made when the choice was already full may alter more than this cell's mark, so all
    // cells are made anew. This stays the last step, because the rebuild replaces this cell too.
    if (!wasChosen && wasFull) {
        if (auto* selection = findAncestor<Zan_LayerUnionWarSelectMember>()) selection->setTableViewReload();
    }
}
