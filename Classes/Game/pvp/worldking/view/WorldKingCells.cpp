/*
 * Shows the battlefield's fighter, ranking and record cells, and turns their clicks into
 * comparisons, attacks and replays. Each cell keeps its own copy of a record, binds the nodes of
 * its layout and writes the record into them in onResetWnd(). Fighter and record cells can be
 * refilled, which marks them dirty, while a ranking row keeps the record it was built with.
 * Attacks, replays and comparisons from a ranking go through the enclosing window, found with
 * findAncestor(); a comparison from a fighter cell goes straight to the world king source.
 */
#include "Game/pvp/worldking/view/WorldKingCells.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/data/WorldKingRules.h"
#include "Game/pvp/worldking/view/Vey_LayerWorldKingMain.h"
#include "Game/pvp/worldking/view/WorldKingLists.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

// Given to the wait message of a comparison; an attack uses the default of showWait() instead.
constexpr float compareWaitSeconds = 60;
// The mark needs a streak above this number, so it is hidden at 9 and appears at 10.
constexpr int titledStreak = 9;

std::string playerName(const WorldKingPlayer& player) {
    return format("[%s区]%s", shown::level(player.serverID), player.roleName);
}

// Role ID and server must both match, so a player of another server who has the same role ID does
// not count as oneself.
bool isOwn(const WorldKingPlayer& player) {
    return player.roleID == Zan_RoleData::getInstance()->getUID() &&
           player.serverID == Zan_ServerList::getInstance()->getNowServerID();
}

}  // namespace

// A fighter

Vey_NodeWorldKingFighter::Vey_NodeWorldKingFighter(Vey_WorldKingInterface& source) : source_(&source) {
    loadLayout("ccbfiles/obj_worldking_0.ccbi");
    // tick() leaves the countdown alone until the cell has a fighter, so it has to be hidden here,
    // after the layout has bound it.
    countdown_->setVisible(false);
}

void Vey_NodeWorldKingFighter::bind(LayoutBinder& layout) {
    layout.member("m_pRoleIcon", head_);
    layout.member("m_pSprite_hp", strength_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pRoleRank", rank_);
    layout.member("m_pContinousKillNum", streak_);
    layout.member("m_pRoleTitle", title_);
    layout.member("m_pFightPower", power_);
    layout.member("m_pRoleLevel", level_);
    layout.member("m_pNodeMultiKill", streakMark_);
    layout.member("m_pOtherEffectNode", otherEffect_);
    layout.member("m_pNodeCD", cd_);
    layout.member("m_pSelfEffectNode", selfEffect_);
    layout.member("m_pCDLabel", countdown_);
    layout.button("onFightClick", &Vey_NodeWorldKingFighter::onFightClick);
}

void Vey_NodeWorldKingFighter::setNewData(const Vey_WorldKingFighter& fighter) {
    fighter_ = fighter;
    dirty();
}

// False for an empty cell too, which is why onResetWnd() tests fighter_ again before it shows the
// effect for others.
bool Vey_NodeWorldKingFighter::isSelf() const {
    return fighter_ && isOwn(*fighter_);
}

void Vey_NodeWorldKingFighter::onResetWnd() {
    selfEffect_->setVisible(isSelf());
    otherEffect_->setVisible(fighter_ && !isSelf());
    // An empty cell only has its two effects switched off; the labels keep whatever they held.
    if (!fighter_) return;
    const Vey_WorldKingFighter& fighter = *fighter_;
    name_->setText(playerName(fighter));
    rank_->setText("NO:" + shown::ranking(fighter.rank));
    level_->setText(shown::level(fighter.level));
    power_->setText("战斗力：" + shown::count(fighter.fightPower));
    streak_->setText("连杀：" + shown::count(fighter.killContinuousNum));
    streakMark_->setVisible(fighter.killContinuousNum > titledStreak);
    // The streak is signed but the lookup takes an unsigned number. Without the clamp a streak of
    // -1 would be looked up as 65535; with it, as 0. No title found leaves the label empty.
    const Vey_WorldKingTitle* title = Vey_WorldKingConfigure::getInstance()->queryTitleByNumber(
        static_cast<uint16_t>(std::max<int16_t>(fighter.killContinuousNum, 0)));
    title_->setText(title ? title->title : "");
    strength_->setPercentage(fighter.hpPercent);
    strength_->getSprite()->setColor(strengthColor(fighter.hpPercent));
    NSGameHelper::setRoleIcon(head_, fighter.isMale != 0, fighter.head, fighter.title);
}

void Vey_NodeWorldKingFighter::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    if (!fighter_) return;
    // The time left is worked out afresh from the server's clock on each tick, so new data needs
    // no countdown to be restarted. With canBeAtkTime 1000 and a server time of 970 the label
    // shows 30; from 1000 on both nodes are hidden. The subtraction is done in 64 bits so that it
    // can go below zero.
    const int64_t remaining = int64_t{fighter_->canBeAtkTime} - serverTime();
    countdown_->setVisible(remaining > 0);
    cd_->setVisible(remaining > 0);
    if (remaining > 0) countdown_->setText(shown::count(remaining));
}

// One button serves two uses: a disabled cell asks for a comparison, an enabled one attacks. Both
// refuse the player's own cell. An attack needs a fight left; at zero the main window is asked to
// offer more.
void Vey_NodeWorldKingFighter::onFightClick() {
    if (!fighter_ || !source_) return;
    if (!enabled_) {
        if (isSelf()) return Zan_Message::showMessage("不能对比自己");
        Zan_Message::showWait(compareWaitSeconds);
        return source_->cs_alien_view_other(fighter_->roleID);
    }
    if (isSelf()) return Zan_Message::showMessage("不能与自己战斗");
    if (source_->getInfo().leftTimes > 0) return buyFightTimes(*fighter_);
    if (auto* main = findAncestor<Vey_LayerWorldKingMain>()) main->openBuyTimes();
}

// Attacks, whatever its name says; onFightClick() has already checked that a fight is left. Either
// side's protection stops it, the player's own being tested first. A protection that ends in this
// very second no longer counts, which agrees with the countdown in tick().
void Vey_NodeWorldKingFighter::buyFightTimes(const Vey_WorldKingFighter& fighter) {
    const int64_t now = serverTime();
    if (int64_t{source_->getInfo().canAtkTime} - now >= 1)
        return Zan_Message::showMessage("您处于保护状态，无法攻击其他玩家，请稍后再试。");
    if (int64_t{fighter.canBeAtkTime} - now >= 1)
        return Zan_Message::showMessage("该玩家处于保护状态，无法被攻击，请稍后再试。");
    auto* main = findAncestor<Vey_LayerWorldKingMain>();
    if (!main) return;
    // The wait message comes after all the checks, so a refused attack never leaves it standing.
    Zan_Message::showWait();
    main->AlienFight(fighter);
}

// The ranking rows

void WorldKingRankRow::setPlayer(const WorldKingPlayer* player) {
    player_ = player;
    enabled_ = player != nullptr;
}

void WorldKingRankRow::bindPlayer(LayoutBinder& layout, std::string_view sizeName) {
    layout.member(sizeName, size_);
    layout.member("m_pRoleIcon", head_);
    layout.member("m_pRoleRank", rank_);
    layout.member("m_pFightPower", power_);
    layout.member("m_pRoleLevel", level_);
    layout.member("m_pRoleName", name_);
    layout.button("onCompareClick", &WorldKingRankRow::onCompareClick);
}

// Works for a row without a record as well, because the size comes from the layout and not from
// the player.
Size WorldKingRankRow::getSize() const {
    return size_->getContentSize();
}

void WorldKingRankRow::showPlayer() {
    if (!player_) return;
    rank_->setText(shown::ranking(player_->rank));
    name_->setText(playerName(*player_));
    level_->setText(shown::level(player_->level));
    power_->setText(shown::count(player_->fightPower));
    NSGameHelper::setRoleIcon(head_, player_->isMale != 0, player_->head, player_->title);
}

// The row may be disabled from outside through setEnabled(), so having a player is not enough. The
// request is left to the ranking window, and outside of one the click does nothing.
void WorldKingRankRow::onCompareClick() {
    if (!enabled_ || !player_) return;
    if (isOwn(*player_)) return Zan_Message::showMessage("不能对比自己");
    if (auto* ranks = findAncestor<Vey_LayerWorldKingRank>()) ranks->cs_alien_view_other(player_->roleID);
}

Vey_NodeWorldKingKill::Vey_NodeWorldKingKill(std::optional<Vey_WorldKingFighter2> record)
    : record_(std::move(record)) {
    // The base is handed a pointer into this row's own record_, so record_ must not be emptied
    // later, and a copied row would still point into the first one.
    setPlayer(record_ ? &*record_ : nullptr);
    // Loaded here and not in the shared base, because a virtual call made from the base's
    // constructor would not reach this class's bind().
    loadLayout("ccbfiles/obj_worldking_1.ccbi");
}

void Vey_NodeWorldKingKill::bind(LayoutBinder& layout) {
    bindPlayer(layout, "p_CellSize");
    layout.member("m_pWinCounts", kills_);
}

void Vey_NodeWorldKingKill::onResetWnd() {
    if (!record_) return;
    showPlayer();
    kills_->setText(shown::count(record_->killCount));
}

Vey_NodeWorldKingMultiKill::Vey_NodeWorldKingMultiKill(std::optional<Vey_WorldKingFighter3> record)
    : record_(std::move(record)) {
    setPlayer(record_ ? &*record_ : nullptr);
    loadLayout("ccbfiles/obj_worldking_2.ccbi");
}

void Vey_NodeWorldKingMultiKill::bind(LayoutBinder& layout) {
    bindPlayer(layout, "m_pCellSize");
    layout.member("m_pMuilt", streak_);
    layout.member("m_pKillTitle", title_);
    layout.member("m_pNodeMultiKill", running_);
    layout.member("m_pNodeBreakMultiKill", broken_);
    layout.member("m_pNodeMultiKillGoldNum", rewardCoins_);
    layout.member("m_pNodeBreakMultiKillGoldNum", stopCoins_);
    layout.member("m_pReward", reward_);
    layout.member("m_pStopReward", stopReward_);
}

void Vey_NodeWorldKingMultiKill::onResetWnd() {
    // Both states are hidden before the record is tested, so a row without one shows neither.
    running_->setVisible(false);
    broken_->setVisible(false);
    if (!record_) return;
    showPlayer();
    streak_->setText(shown::count(record_->muiltKillCount));
    const bool runs = record_->isInContinuous != 0;
    running_->setVisible(runs);
    broken_->setVisible(!runs);
    reward_->setVisible(false);
    // Clamped as in the fighter cell, so that a negative streak is looked up as 0.
    const Vey_WorldKingTitle* title = Vey_WorldKingConfigure::getInstance()->queryTitleByNumber(
        static_cast<uint16_t>(std::max<int16_t>(record_->muiltKillCount, 0)));
    // Only an ended streak with a title shows the stop reward. A running one shows the kill reward
    // below, and a streak without a title shows neither.
    stopReward_->setVisible(title && !runs);
    title_->setText(title ? title->title : "");
    if (!title) return;
    if (runs) {
        reward_->setVisible(true);
        rewardCoins_->setText(shown::count(title->killReward));
    } else {
        stopCoins_->setText(shown::count(title->stopReward));
    }
}

// A record

Vey_NodeWorldKingRecord::Vey_NodeWorldKingRecord(Record record) : record_(std::move(record)) {
    loadLayout("ccbfiles/obj_worldking_unit.ccbi");
}

void Vey_NodeWorldKingRecord::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pRichBoxPosition", boxPosition_);
    layout.member("m_pTitlettf", title_);
    layout.member("m_pTimettf", time_);
    layout.button("OnReplayClick", &Vey_NodeWorldKingRecord::OnReplayClick);
}

Size Vey_NodeWorldKingRecord::getSize() const {
    return size_->getContentSize();
}

void Vey_NodeWorldKingRecord::setData(Record record) {
    record_ = std::move(record);
    dirty();
}

// A record holding neither kind of data matches no branch and leaves the text and time as they
// were.
void Vey_NodeWorldKingRecord::setReportInfo() {
    if (const auto* own = std::get_if<Vey_WorldKingRecordData>(&record_)) {
        setRichBoxString(recordRichText(*own));
        setTime(own->timestamp);
    } else if (const auto* fight = std::get_if<Vey_WorldKingRecord2Data>(&record_)) {
        setRichBoxString(recordRichText(*fight));
        setTime(fight->timestamp);
    }
}

void Vey_NodeWorldKingRecord::setRichBoxString(const std::string& text) {
    text_ = text;
    // A cell can be given another record, so the old text is taken out first; otherwise the new
    // one would be laid over it. An empty text leaves the box empty.
    boxPosition_->removeAllChildren();
    if (!text.empty()) RichBox::showIn(*boxPosition_, text);
}

void Vey_NodeWorldKingRecord::setTime(uint32_t time) {
    time_->setText(recordTimeText(time, serverTime()));
}

// The player's own records and the battlefield's have separate replay calls. An own record needs
// the player's name to work out the two names, while the other kind supplies both itself.
void Vey_NodeWorldKingRecord::OnReplayClick() {
    auto* list = findAncestor<Vey_LayerWorldKingRecord>();
    if (!list) return;
    const std::string& self = Zan_RoleData::getInstance()->getName();
    if (const auto* own = std::get_if<Vey_WorldKingRecordData>(&record_)) {
        const auto [first, second] = replayNames(*own, self);
        list->fightSelfRepaly(own->replayUID, first, second);
    } else if (const auto* fight = std::get_if<Vey_WorldKingRecord2Data>(&record_)) {
        const auto [first, second] = replayNames(*fight);
        list->fightRepaly(fight->replayUID, first, second);
    }
}
