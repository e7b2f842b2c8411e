/*
 * Extends the board with commands for the selected place and with the way into the monster picker.
 * A tap ends in check_posAndChangeCand: a monster is selected and its equipment page opened, while
 * an empty place leads to the picker if the team has room. The commands work on the monster at the
 * team data's current index, which a tap or a swap can move. Changing the page is left to the
 * Zan_LayerGerCommand above.
 */
#include "Game/monsters/view/lineup/Zan_LayerGerTeam.h"

#include "Game/monsters/data/GerData.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/MainSceneLayer.h"

namespace {

// The bounds belong to the next step: level 9 gives the text for 10, level 10 the one for 20, and
// from 30 on it is blank.
std::string_view nextUnlockText(int level) {
    if (level < 10) return "10级解锁";
    if (level < 20) return "20级解锁";
    return level < 30 ? "30级解锁" : " ";
}

// Null when the current place is empty. It is looked up anew at each use, since taps, swaps and
// replies change what stands there.
const GerData* selectedMonster() {
    const Zan_TeamData& team = *Zan_TeamData::getInstance();
    return team.getTeamData(team.getCurIndex()).ger;
}

}  // namespace

Zan_LayerGerTeam::Zan_LayerGerTeam() : LineUpWindow(AddMarks::shown) {
    addChild(loadResource("ccbfiles/gui_main_general_0.ccbi"));
    loadBoard();
    // The lock labels are bound in loadBoard, so their text can be set only after it.
    setLockText(nextUnlockText(Zan_RoleData::getInstance()->getLevel()));
    redrawOn({GerStandupResult::id, GerUnloadResult::id});
}

void Zan_LayerGerTeam::bind(LayoutBinder& layout) {
    LineUpWindow::bind(layout);
    layout.member("m_pCommands", commands_);
    layout.button("onDetailClicked", &Zan_LayerGerTeam::onDetailClicked);
    layout.button("onEquipClicked2", &Zan_LayerGerTeam::onEquipClicked2);
    layout.button("onLevelClicked", &Zan_LayerGerTeam::onLevelClicked);
    layout.button("onQualityClicked", &Zan_LayerGerTeam::onQualityClicked);
    layout.button("onGerClicked", &Zan_LayerGerTeam::onGerClicked);
}

void Zan_LayerGerTeam::onEnter() {
    LineUpWindow::onEnter();
    setCommandBarVisible(true);
}

void Zan_LayerGerTeam::onResetWnd() {
    LineUpWindow::onResetWnd();
    // The base redraws the board first; the commands are hidden as long as no monster is selected.
    commands_->setVisible(selectedMonster() != nullptr);
}

void Zan_LayerGerTeam::check_posAndChangeCand(int place) {
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    if (const GerData* monster = team.getTeamData(place).ger) {
        // The commands under the board are for this place when the player comes back to it.
        team.setCurIndex(place);
        // It has to be set before onEquipClicked2, since enterGerEquip hands this uid to the
        // equipment page.
        team.setNowGer(monster->gerID);
        onEquipClicked2();
    } else if (!isTeamFull()) {
        onEnterNodeGerList(place);
    }
}

void Zan_LayerGerTeam::onCloseClicked() {
    // Closing leads to the equipment page and does not pop the window.
    if (auto* pages = findAncestor<Zan_LayerGerCommand>()) pages->enterGerEquip();
}

void Zan_LayerGerTeam::onEquipClicked2() {
    auto* pages = dynamic_cast<Zan_LayerGerCommand*>(getLogicParent());
    if (!pages) return;
    // The step is completed before enterGerEquip, which replaces this window.
    completeOpenTutorialStep();
    pages->enterGerEquip();
}

void Zan_LayerGerTeam::onEnterNodeGerList(int place) {
    // The place goes in counted from 0, unlike the positions in cs_ger_move_pos.
    const GeneralPick pick{
        .type = GeneralType::lineUpMonster, .teamType = 1, .teamPos = static_cast<uint8_t>(place)};
    pushLayer(make<Vey_LayerGeneralItemList>(pick), Push::inPlace);
}

void Zan_LayerGerTeam::onDetailClicked() {
    if (const GerData* monster = selectedMonster()) openGerDetail(monster->gerID);
}

void Zan_LayerGerTeam::onLevelClicked() {
    if (!selectedMonster()) return;
    completeOpenTutorialStep();
    pushLayer(Zan_LayerGerUpdate::create(selectedMonster()->gerID, Zan_LayerGerUpdate::From::team),
              Push::inPlace);
}

void Zan_LayerGerTeam::onQualityClicked() {
    if (const GerData* monster = selectedMonster())
        pushLayer(make<Zan_LayerGerEnhance>(monster->gerID), Push::inPlace);
}

void Zan_LayerGerTeam::onGerClicked() {
    if (!selectedMonster()) return;
    completeOpenTutorialStep();
    // This opens the same picker as an empty place does, but for a place that is already taken,
    // and so skips the check for a full team.
    onEnterNodeGerList(Zan_TeamData::getInstance()->getCurIndex());
}
