/*
 * Draws the union war's main window, in which one redraw turns the war's phase and the union's
 * sign-up into a set of visible panels. A timer compares the current phase with the one last drawn
 * and asks for a redraw when they differ, or leaves the window when the battle starts. Replies
 * from the server mark the window dirty or open a further window. The world ranking lies over the
 * phase panels and holds back redraws while it is shown. The two lists of fighters at the end fill
 * the result panel, and their rows look up their data by role ID.
 */
#include "Game/union/view/war/Zan_LayerUnionWar.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"
#include "Game/union/view/war/UnionWarRules.h"
#include "Game/union/view/war/Zan_LayerUnionWarReport.h"
#include "Game/union/view/war/Zan_LayerUnionWarSelectMember.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// One key for both the rules and the reward table of the war.
constexpr int warFunction = 405;
constexpr Color risen{0, 250, 124};
constexpr Color fallen{255, 67, 5};
constexpr Color unchanged{255, 255, 255};
/// The world ranking asks for this many unions.
constexpr uint16_t rankedUnions = 50;

Zan_UnionWarDataManager& war() {
    return *Zan_UnionWarDataManager::getInstance();
}

// False as well while the own member record is missing, so the sign-up stays closed until it is
// there.
bool isTitled() {
    const Vey_FamilyMember* self = Zan_UnionManager::getInstance()->getMyFamilyInfo();
    return self && self->familyTitle != UnionTitle::member;
}

// Empty for a server that the list lacks; showResult takes this as the sign to leave the names
// out.
std::string serverText(uint32_t serverID) {
    const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(static_cast<int>(serverID));
    return server ? format(getText("20000207"), serverID, server->name) : std::string{};
}

}  // namespace

Zan_LayerUnionWar::Zan_LayerUnionWar(bool noOpponent) : noOpponent_(noOpponent) {
    // The sheets are loaded before anything is drawn, because showStarDigits skips digits whose
    // frames are absent.
    loadWarPictures();
    loadLayout("ccbfiles/gui_unionwar_outsidewar.ccbi");
    listen(&Zan_LayerUnionWar::onSigned);
    listen(&Zan_LayerUnionWar::onRecords);
    // The message itself is not read: the redraw takes the sign-up state from the war data.
    onArrival({FamilyFightSignUpdate::id}, [this] { dirty(); });
    timers().every("phase", 1, [this] { tickPhase(); });
    redrawIfDirty();
    // Called once by hand, so that the countdown does not wait a second for its first text. It
    // follows the redraw, which records the drawn phase in shown_ for the comparison.
    tickPhase();
}

void Zan_LayerUnionWar::bind(LayoutBinder& layout) {
    layout.member("m_pButtonRank", rankButton_);
    layout.member("m_pTime", time_);
    layout.member("m_pStatus", status_);
    layout.member("m_pStatusDis", statusDescription_);
    layout.member("m_pNodePre", pre_);
    layout.member("m_pNodePreFight", preFight_);
    layout.member("m_pNodeFIghtNull", fightNull_);
    layout.member("m_pNodeNullSigned", nullSigned_);
    layout.member("m_pNodeNullNotSigned", nullNotSigned_);
    layout.member("m_pReport", report_);
    layout.member("m_pWorldRank", worldRank_);
    layout.member("m_pNodeEqual", equal_);
    layout.member("m_pNodeFail", fail_);
    layout.member("m_pNodeWin", win_);
    layout.member("m_pNodePreSigned", preSigned_);
    layout.member("pNodePreSign", preSign_);
    layout.member("m_pNodeSign", signButton_);
    layout.members("m_pOurScore{}", ourScore_);
    layout.members("m_pEnScore{}", enemyScore_);
    layout.member("m_pLabelNowScore", nowScore_);
    layout.member("m_pLabelRank", rank_);
    layout.member("m_pUnionName1", unionName1_);
    layout.member("m_pUnionName2", unionName2_);
    layout.member("m_pServerName1", serverName1_);
    layout.member("m_pServerName2", serverName2_);
    layout.member("m_pLabelScore", score_);
    layout.member("m_pOurList", ourList_);
    layout.member("m_pEnList", enemyList_);
    layout.member("m_pNodeWorldRank", rankHolder_);
    layout.member("m_pNodeCloseTime", closeTime_);
    layout.member("m_pLooKButton", lookButton_);
    layout.button("onSignClick", &Zan_LayerUnionWar::onSignClick);
    layout.button("onLookMemberClick", &Zan_LayerUnionWar::onLookMemberClick);
    layout.button("onWorldRankClick", &Zan_LayerUnionWar::onWorldRankClick);
    layout.button("onReportClick", [] {
        // The reply arrives in onRecords, which ends the wait and opens the report.
        Zan_Message::showWait();
        war().cs_family_get_fight_record_list();
    });
    layout.button("onRuleClick",
                  [this] { pushLayer(make<Vey_LayerFunctionRule>(warFunction), Push::onTop); });
    layout.button("onRewardClick", [this] { showOverBar(Vey_LayerRankReward::create(warFunction)); });
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Zan_LayerUnionWar::showOverBar(Ref<Zan_LayerWindow> window) {
    if (!window) return;
    // Held weakly, so that tick() can notice the window's end without keeping it alive.
    overBar_ = Weak<Zan_LayerWindow>(window.get());
    // Only a bar that is showing gets hidden and noted in hidBar_. One that was hidden already is
    // not brought back by tick().
    if (auto* command = findAncestor<Zan_LayerUnionCommand>(); command && command->isCommandShown()) {
        command->hideCommand();
        hidBar_ = true;
    }
    pushLayer(std::move(window), Push::onTop);
}

void Zan_LayerUnionWar::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // The reward table covers the whole screen, its last ranks included; the bar returns when it closes.
    if (!hidBar_) return;
    // The window counts as closed once it is destroyed or has no parent any more.
    if (const Zan_LayerWindow* shown = overBar_.get(); shown && shown->getParent()) return;
    // Cleared at once, so that the bar is restored a single time and a later hiding by someone
    // else is respected.
    hidBar_ = false;
    if (auto* command = findAncestor<Zan_LayerUnionCommand>()) command->showCommand();
}

// The blank state from which onResetWnd starts, so that each phase has to switch on only what it
// needs. Panels left over from the previous phase would otherwise stay on screen.
void Zan_LayerUnionWar::hideAll() {
    for (Node* node : {pre_.get(), report_.get(), preSign_.get(), preSigned_.get(), fightNull_.get(),
                       preFight_.get(), worldRank_.get()})
        node->setVisible(false);
    lookButton_->setVisible(false);
    closeTime_->setVisible(true);
}

void Zan_LayerUnionWar::onResetWnd() {
    // The ranking uses the same space, so a redraw would hide it. Phase changes and sign-ups in
    // the meantime are caught up by the dirty() that follows when the ranking is closed.
    if (rankingShown_) return;
    signEnabled_ = true;
    hideAll();
    const UnionWarInfo& info = war().getInfo();
    const bool signed_ = info.isSign;
    const bool titled = isTitled();
    // Cleared in the cases that show no battle and have no say over the sign button, which then
    // keeps its enabled state.
    bool setsSignButton = true;
    // Records which phase is on screen; tickPhase redraws when the calendar moves away from it.
    shown_ = war().phase();
    switch (*shown_) {
        case UnionWarPhase::beforeSignUp: pre_->setVisible(true); break;
        case UnionWarPhase::signUp:
            status_->setText(getText("20000147"));
            statusDescription_->setText(getText("20000150"));
            pre_->setVisible(true);
            lookButton_->setVisible(signed_);
            preSigned_->setVisible(signed_);
            // While sign-up is open, a titled member of an unsigned union gets an enabled button.
            // In a signed union everyone sees the signed panel, the member list button and a
            // disabled sign button. An untitled member of an unsigned union sees none of these.
            preSign_->setVisible(titled && !signed_);
            signButton_->setVisible(titled || signed_);
            signEnabled_ = titled && !signed_;
            break;
        case UnionWarPhase::matching:
            status_->setText(getText("20000148"));
            statusDescription_->setText(getText(signed_ ? "20000151" : "20000153"));
            if (signed_) {
                lookButton_->setVisible(true);
                preSigned_->setVisible(true);
                // The flag given to the constructor chooses between the note that there is no
                // opponent and the panel that waits for the fight.
                nullSigned_->setVisible(noOpponent_);
                preFight_->setVisible(!noOpponent_);
            } else {
                showNoBattle(false);
                signButton_->setVisible(false);
            }
            signEnabled_ = false;
            break;
        case UnionWarPhase::battle:
            status_->setText(getText("20000190"));
            statusDescription_->setText(getText("20000153"));
            showNoBattle(signed_);
            hideOutcome();
            setsSignButton = false;
            break;
        case UnionWarPhase::result:
            status_->setText(getText("20000208"));
            statusDescription_->setText(getText("20000153"));
            // Only a signed union has a result to show; the others get the "not signed" note,
            // without win, draw or loss.
            if (signed_) {
                showResult();
                signEnabled_ = false;
            } else {
                showNoBattle(false);
                hideOutcome();
                setsSignButton = false;
            }
            break;
        case UnionWarPhase::closed:
            showResult();
            signEnabled_ = false;
            break;
    }
    if (setsSignButton) signButton_->setEnabled(signEnabled_);
}

/// No battle to show: "no opponent" for a signed union, "not signed" for the others.
void Zan_LayerUnionWar::showNoBattle(bool signed_) {
    fightNull_->setVisible(true);
    nullSigned_->setVisible(signed_);
    nullNotSigned_->setVisible(!signed_);
}

// hideAll leaves these three marks alone, so phases without an outcome clear them here.
void Zan_LayerUnionWar::hideOutcome() {
    for (Node* node : {equal_.get(), win_.get(), fail_.get()}) node->setVisible(false);
}

void Zan_LayerUnionWar::showResult() {
    const UnionWarInfo& info = war().getInfo();
    const UnionWarOutcome& outcome = war().getOutcome();
    const uint32_t now = serverTime();
    pre_->setVisible(false);
    // Both ends are exclusive: the report is offered after the battle time and before the result
    // time.
    report_->setVisible(info.calendar.battleTime < now && now < info.calendar.resultTime);
    const uint32_t ownServer = Zan_UnionManager::ownServerID();
    if (const std::string server = serverText(ownServer); !server.empty()) {
        serverName1_->setText(server);
        unionName1_->setText(Zan_UnionManager::getInstance()->getInfo().name);
    }
    showStarDigits(ourScore_, outcome.win_Star);
    // This runs on each redraw of a result, so the old list must go first, or lists would pile up
    // in the holder.
    ourList_->removeAllChildren();
    if (war().getUinionLeft())
        fillHolder(*ourList_, make<Zan_LayerUnionFinalList>(ourList_->getContentSize(), true));
    const Zan_FightUnionData* enemy = war().getUinionRight();
    // Emptied before the check below, so that no earlier opponent's fighters remain when there is
    // none to show.
    enemyList_->removeAllChildren();
    if (const std::string server = serverText(outcome.enemySeverID); !server.empty() && enemy) {
        serverName2_->setText(server);
        unionName2_->setText(outcome.enemyName);
        showStarDigits(enemyScore_, outcome.em_Star);
        fillHolder(*enemyList_, make<Zan_LayerUnionFinalList>(enemyList_->getContentSize(), false));
    } else {
        // An enemy of a server that the list lacks leaves the own side's labels as they are.
        serverName2_->setText("--");
        unionName2_->setText("--");
        showStarDigits(enemyScore_, 0);
    }
    score_->setText(shown::count(info.winScore));
    rank_->setText(shown::ranking(outcome.now_Rank));
    nowScore_->setText(shown::count(info.scoreCount));
    if (enemy) {
        // The three comparisons exclude each other, so exactly one mark shows: 12 stars against 9
        // is a win, 9 against 9 a draw.
        win_->setVisible(outcome.win_Star > outcome.em_Star);
        equal_->setVisible(outcome.win_Star == outcome.em_Star);
        fail_->setVisible(outcome.win_Star < outcome.em_Star);
    }
    // An old rank of 0 stands for no rank yet, so going from 0 to 12 counts as a rise, just as 8
    // to 5 does. Going from 5 to 8 is a fall, and an equal rank stays white.
    const bool rose =
        (outcome.oldRank == 0 && outcome.oldRank != outcome.now_Rank) || outcome.oldRank > outcome.now_Rank;
    rank_->setColor(rose ? risen : outcome.oldRank < outcome.now_Rank ? fallen : unchanged);
}

void Zan_LayerUnionWar::tickPhase() {
    const UnionWarCalendar& calendar = war().getInfo().calendar;
    const bool signed_ = war().getInfo().isSign;
    const uint32_t now = serverTime();
    // The countdown runs to the next moment that matters to this union. Before preEndTime that is
    // preEndTime for everybody; then, until randomEndTime, a signed union waits for that time and
    // an unsigned one for the result. Afterwards both count to resultTime.
    uint32_t until = calendar.resultTime;
    if (now < calendar.preEndTime) {
        until = calendar.preEndTime;
    } else if (now < calendar.randomEndTime) {
        until = signed_ ? calendar.randomEndTime : calendar.resultTime;
    }
    time_->setText(Zan_UnionWarDataManager::countdownText(until));
    // The window is shown again when its phase changes, and only then: before the sign-up and after the
    // result time, a refresh every second would show the same again.
    const UnionWarPhase phase = calendar.phaseAt(now);
    // The exchange stores the new phase and compares the old one in a single step, so each change
    // is acted on once. A window opened during the battle has that phase recorded by its first
    // redraw and is therefore not closed by the branch below.
    if (std::exchange(shown_, phase) == phase) return;
    if (phase == UnionWarPhase::battle) {
        // The battle has begun: the war map takes over, once the sides have come.
        timers().cancel("phase");
        popLayer(Reset::yes);
        Zan_Message::showWait();
        // The answer is handled by the router on the union's frame, which opens the next window
        // after this one has gone.
        return war().cs_family_fighter_info();
    }
    dirty();
}

void Zan_LayerUnionWar::onSignClick() {
    // Checked again at the click, since a sign-up may have come in after the button was last
    // drawn.
    if (war().getInfo().isSign || !signEnabled_) return;
    const uint16_t needed = war().getInfo().signNeedNum;
    // The union needs enough members before any fighters are picked: with 10 needed, a union of 8
    // gets the message and the selection stays closed.
    if (Zan_UnionManager::getInstance()->getInfo().curNum < needed)
        return Zan_Message::showMessage(format(getText("20000154"), needed));
    openSelection();
}

void Zan_LayerUnionWar::openSelection() {
    auto selection = make<Zan_LayerUnionWarSelectMember>();
    // The selection repeats the two status texts of this window, so they must have been set by a
    // redraw before it opens.
    selection->setHeaderString(status_->getText(), statusDescription_->getText());
    pushLayer(selection, Push::onTop);
}

void Zan_LayerUnionWar::onLookMemberClick() {
    // Listens for this one request only and stops at the first reply. The same reply also answers
    // the request that openUnionWar sends, and a lasting listener would open the selection
    // unasked.
    listen<FamilyfightGetFighterReply>([this](const auto&) {
        stopListening(FamilyfightGetFighterReply::id);
        Zan_Message::removeALLMessage();
        openSelection();
    });
    Zan_Message::showWait();
    war().cs_familyfight_get_fighter();
}

void Zan_LayerUnionWar::onSigned(const FamilyFightSignResult& reply) {
    Zan_Message::removeALLMessage();
    dirty();
    // Once matching has ended, a failed sign-up can't be repeated, so the window closes without a
    // message.
    if (reply.result != 1 && serverTime() > war().getInfo().calendar.randomEndTime)
        return popLayer(Reset::yes);
    if (reply.result == familyFightAlreadySigned) {
        // The server knows of a sign-up that the local data lacks, so the data is brought into
        // line with it.
        war().markSigned();
        return Zan_Message::showMessage(getText("20000155"));
    }
    // Results up to 3 have texts of their own from 20000200 on, the later ones from 20000153 on; a code
    // without a text shows nothing.
    if (reply.result < 0) return;
    // Result 2 is thus looked up from 20000200 and result 5 from 20000153.
    Zan_Message::showNumberedResult(reply.result <= 3 ? 20000200 : 20000153,
                                    static_cast<uint8_t>(reply.result));
}

void Zan_LayerUnionWar::onRecords(const FamilyGetFightRecordListReply& reply) {
    Zan_Message::removeALLMessage();
    if (!reply.succeeded())
        return Zan_Message::showNumberedResult(20000160, static_cast<uint8_t>(reply.result));
    pushLayer(make<Zan_LayerUnionWarReport>(reply.value), Push::inPlace);
}

void Zan_LayerUnionWar::onWorldRankClick() {
    // The button is a toggle. Closing empties the list, restores the title and redraws, and
    // rankingShown_ has to be false by then, or onResetWnd would return early.
    if (rankingShown_) {
        rankingShown_ = false;
        ranking_.show(rankHolder_, 0, [](int) { return Ref<Node>{}; });
        NSGameHelper::setControlButtonTitleAllState(rankButton_, getText("20000188"));
        return dirty();
    }
    // Registered only for this click, because replies to other list requests have the same type
    // and would open the ranking too.
    listen(&Zan_LayerUnionWar::onRanking);
    Zan_Message::showWait();
    Zan_UnionManager::getInstance()->cs_family_get_list(0, rankedUnions, UnionListKind::allServers);
}

void Zan_LayerUnionWar::onRanking(const FamilyGetListReply&) {
    stopListening(FamilyGetListReply::id);
    Zan_Message::removeALLMessage();
    // A copy, so that the row added below does not end up in the manager's own list.
    std::vector<Vey_FamilySummary> unions = Zan_UnionManager::getInstance()->getAllUnionArray();
    const Vey_FamilyInfo& own = Zan_UnionManager::getInstance()->getInfo();
    // A union ranked below the requested 50 is added as a last row, so that its members still find
    // it: rank 73 becomes row 51. At rank 50 or better nothing is added, which avoids a duplicate.
    if (own.crossRank > static_cast<int32_t>(rankedUnions))
        unions.push_back(Vey_FamilySummary::create(own, Zan_UnionManager::ownServerID()));
    // rankingShown_ is still false here, so the phase panels stay and the next click asks again.
    if (unions.empty()) return Zan_Message::showMessage(getText("20000186"));
    rankingShown_ = true;
    NSGameHelper::setControlButtonTitleAllState(rankButton_, getText("20000187"));
    for (Node* node : {pre_.get(), preFight_.get(), fightNull_.get()}) node->setVisible(false);
    worldRank_->setVisible(true);
    // The rows capture the list by value, as they may be built after this method has returned.
    ranking_.show(rankHolder_, unions.size(), [unions](int index) -> Ref<Node> {
        const Vey_FamilySummary& summary = unions[static_cast<size_t>(index)];
        return make<Zan_NodeUnionRank>(summary, UnionListKind::allServers);
    });
}

// The result lists

Zan_LayerUnionFinalList::Zan_LayerUnionFinalList(Size size, bool isOur) {
    setContentSize(size);
    const Zan_FightUnionData* side = isOur ? war().getUinionLeft() : war().getUinionRight();
    std::vector<uint32_t> fighters;
    // Without data for the side the list is simply empty.
    if (side) {
        for (const Zan_UnionFighter& fighter : side->fighters) fighters.push_back(fighter.roleId);
    }
    // IDs are captured instead of pointers to fighters, and each is looked up when its row is
    // made, so replaced war data leaves no dangling pointer in the list.
    rows_.show(this, fighters.size(), [fighters, isOur](int index) -> Ref<Node> {
        return make<Zan_NodeUnionWarResultMember>(
            isOur, war().findFighter(fighters[static_cast<size_t>(index)], isOur));
    });
}

Zan_NodeUnionWarResultMember::Zan_NodeUnionWarResultMember(bool isOur, const Zan_UnionFighter* fighter)
    : isOur_(isOur), roleID_(fighter ? fighter->roleId : 0) {
    loadLayout(isOur ? "ccbfiles/obj_unionwar_result_teamunit.ccbi"
                     : "ccbfiles/obj_unionwar_result_enemyunit.ccbi");
}

void Zan_NodeUnionWarResultMember::bind(LayoutBinder& layout) {
    layout.member("cellSize", size_);
    layout.member("sprite_face", face_);
    layout.members("m_pFight{}", fights_, 0);
    layout.members("m_pStar{}", stars_, 0);
    layout.member("m_pLevel", level_);
    layout.member("m_pScore", score_);
    layout.member("m_pName", name_);
    layout.button("onRoleInfoClicked", &Zan_NodeUnionWarResultMember::onRoleInfoClicked);
}

void Zan_NodeUnionWarResultMember::onResetWnd() {
    // Looked up anew at each redraw; if the fighter has gone from the data, the row keeps its last
    // look.
    const Zan_UnionFighter* fighter = war().findFighter(roleID_, isOur_);
    if (!fighter) return;
    name_->setText(fighter->roleName);
    level_->setText(shown::level(fighter->level));
    NSGameHelper::setRoleIcon(face_, fighter->isMale, fighter->head, fighter->title);
    // An attackTimes of 2 shows the first two marks and hides the rest; defineTimes does the same
    // for the stars.
    showFirst(fights_, fighter->attackTimes);
    showFirst(stars_, fighter->defineTimes);
    score_->setText(shown::count(fighter->roleStar));
}

void Zan_NodeUnionWarResultMember::onRoleInfoClicked() {
    // Neither a row without a fighter nor the player's own row asks the server for a profile.
    if (roleID_ == 0 || roleID_ == Zan_RoleData::getInstance()->getUID()) return;
    Zan_TeamData::getInstance()->cs_ger_view_other(
        roleID_, isOur_ ? 0 : static_cast<uint16_t>(war().getOutcome().enemySeverID));
}
