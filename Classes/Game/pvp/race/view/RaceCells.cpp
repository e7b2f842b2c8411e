#include "Game/pvp/race/view/RaceCells.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/tournament/TournamentReplay.h"
#include "Game/social/data/Zan_FriendManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::array<std::string_view, Vey_NodePerfectRaceRround::lastRound + 1> roundNames = {
    "---------------未知赛----------------", "----------------决赛----------------",
    "---------------半决赛----------------", "---------------八强赛----------------",
    "---------------16进8----------------",  "---------------32进16---------------",
    "---------------64进32---------------",  "--------------128进64---------------",
    "--------------256进128--------------",  "--------------512进256--------------",
};

uint32_t ownRoleId() {
    return Zan_RoleData::getInstance()->getUID();
}

/// The player may have changed his head since the server made the record.
void showHead(Sprite& sprite, uint32_t roleId, bool isMale, uint32_t head, int title) {
    NSGameHelper::setRoleIcon(&sprite, isMale,
                              roleId == ownRoleId() ? Zan_RoleData::getInstance()->getHead() : head, title);
}

void compareWith(uint32_t roleId, uint16_t server) {
    if (roleId == ownRoleId()) return Zan_Message::showMessage("不能对比自己");
    Zan_Message::showWait();
    Zan_TeamData::getInstance()->cs_ger_view_other(roleId, server);
}

bool isFriend(uint32_t roleId) {
    return Zan_FriendManager::getInstance()->queryFriendDataByRoleID(roleId) != nullptr;
}

void askReplay(Node& cell, uint64_t replayId, const std::string& atkName, const std::string& defName) {
    if (replayId == 0) return;
    if (auto* delegate = TournamentReplayDelegate::above(&cell))
        delegate->onRecrodRequest(replayId, atkName, defName);
}

}  // namespace

// A group's player

Vey_NodePerfectRacePlayer::Vey_NodePerfectRacePlayer(std::optional<Vey_RaceFighter> fighter)
    : fighter_(std::move(fighter)) {
    loadLayout("ccbfiles/obj_role_unitrace.ccbi");
}

void Vey_NodePerfectRacePlayer::setRoleInfo(const Vey_RaceFighter& fighter) {
    fighter_ = fighter;
    dirty();
}

Size Vey_NodePerfectRacePlayer::getCellSize() const {
    if (cellSize_) return cellSize_->getContentSize();
    logInfo("Vey_NodePerfectRacePlayer m_pCellSize is null");
    return {};
}

void Vey_NodePerfectRacePlayer::bind(LayoutBinder& layout) {
    layout.member("node_enemy", enemy_);
    layout.member("node_friend", friend_);
    layout.member("ttf_rolelevel", level_);
    layout.member("ttf_power", power_);
    layout.member("sp_roleicon", icon_);
    layout.member("ttf_rolename", name_);
    layout.member("cellSize", cellSize_);
    const auto compare = [this] {
        if (fighter_) compareWith(fighter_->roleId, 0);
    };
    layout.button("onCheckClicked", compare);
    layout.button("onIconClick", compare);
}

void Vey_NodePerfectRacePlayer::onResetWnd() {
    if (!fighter_) return;
    showHead(*icon_, fighter_->roleId, fighter_->isMale, fighter_->head, fighter_->title);
    power_->setText(format("%llu", static_cast<unsigned long long>(fighter_->fightPower)));
    level_->setText(format("Lv.%d", fighter_->roleLevel));
    name_->setText(fighter_->roleName);
    const bool isFriendOf = isFriend(fighter_->roleId);
    friend_->setVisible(isFriendOf);
    enemy_->setVisible(!isFriendOf && Zan_FriendManager::getInstance()->isEnemy(fighter_->roleId));
}

// A round title

Ref<Vey_NodePerfectRaceRround> Vey_NodePerfectRaceRround::create(int round) {
    if (round < 0 || round > lastRound) return nullptr;
    return make<Vey_NodePerfectRaceRround>(round);
}

Vey_NodePerfectRaceRround::Vey_NodePerfectRaceRround(int round) : round_(round) {
    loadLayout("ccbfiles/obj_racebattle_rp0.ccbi");
}

void Vey_NodePerfectRaceRround::forceSetShowString(std::string text) {
    forced_ = std::move(text);
    dirty();
}

void Vey_NodePerfectRaceRround::bind(LayoutBinder& layout) {
    layout.member("ttf_round", title_);
}

void Vey_NodePerfectRaceRround::onResetWnd() {
    title_->setText(forced_ ? *forced_ : std::string(roundNames[static_cast<size_t>(round_)]));
}

Ref<Node> raceTitleRow(std::string text) {
    Ref<Vey_NodePerfectRaceRround> row = Vey_NodePerfectRaceRround::create(0);
    row->forceSetShowString(std::move(text));
    return row;
}

// A group fight

Vey_NodeGroupRecordLive::Vey_NodeGroupRecordLive(const Vey_RaceRecord& fight) : fight_(fight) {
    loadLayout("ccbfiles/obj_racebattle_rp1.ccbi");
}

void Vey_NodeGroupRecordLive::bind(LayoutBinder& layout) {
    layout.member("ttf_atk_name", atkName_);
    layout.member("ttf_def_name", defName_);
    layout.member("ttf_win", win_);
    layout.member("sp_atk_win", atkWin_);
    layout.member("sp_atk_lose", atkLose_);
    layout.member("sp_def_win", defWin_);
    layout.member("sp_def_lose", defLose_);
    layout.member("btn_replay", replay_);
    layout.member("cellSize", cellSize_);
    layout.button("onReplayClicked",
                  [this] { askReplay(*this, getRecordUid(), fight_.atkName, fight_.defName); });
}

Size Vey_NodeGroupRecordLive::rowSize() {
    static const Size size = make<Vey_NodeGroupRecordLive>(Vey_RaceRecord{})->cellSize_->getContentSize();
    return size;
}

void Vey_NodeGroupRecordLive::onResetWnd() {
    atkName_->setText(fight_.atkName);
    defName_->setText(fight_.defName);
    const bool attackerWon = fight_.firstRoundWonByAttacker();
    atkWin_->setVisible(attackerWon);
    defLose_->setVisible(attackerWon);
    atkLose_->setVisible(!attackerWon);
    defWin_->setVisible(!attackerWon);
    win_->setText(format("恭喜%s进入了下一轮", attackerWon ? fight_.atkName : fight_.defName));
    replay_->setVisible(getRecordUid() != 0);
}

// A finals round

Vey_NodeFinalRecordLive::Vey_NodeFinalRecordLive(const Vey_RaceRoundRecord& round) : round_(round) {
    loadLayout("ccbfiles/obj_racebattle_rp2.ccbi");
}

void Vey_NodeFinalRecordLive::bind(LayoutBinder& layout) {
    layout.member("label_atk_name", atkName_);
    layout.member("label_def_name", defName_);
    layout.member("label_atk_score", atkScore_);
    layout.member("label_def_score", defScore_);
    layout.member("label_win", win_);
    layout.member("btn_replay", replay_);
    layout.button("onReplayClicked",
                  [this] { askReplay(*this, round_.recordUID, round_.atkName, round_.defName); });
}

void Vey_NodeFinalRecordLive::onResetWnd() {
    atkName_->setText(round_.atkName);
    defName_->setText(round_.defName);
    atkScore_->setText(format("%d", round_.atkScore));
    defScore_->setText(format("%d", round_.defScore));
    win_->setText("恭喜" + round_.winnerName() + "获胜");
    replay_->setVisible(round_.recordUID != 0);
}
