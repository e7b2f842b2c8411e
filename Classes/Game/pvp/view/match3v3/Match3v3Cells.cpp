/*
 * Builds the cells of the 3v3 match: team members, ranking rows, records and heads. Each cell
 * loads its layout first, because bind names the members that the following lines write to, and
 * then copies one player's or one record's data into labels and pictures. Beyond these the cells
 * keep little more than ids and flags, which their buttons need later to send a request. Taps that
 * view another player go through mayCompareWith, which turns the player's own id away.
 */
#include "Game/pvp/view/match3v3/Match3v3Cells.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/Vey_3v3MatchConfig.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color ownNameColor{0, 250, 124}, winColor{254, 251, 0}, lossColor{215, 215, 215},
    fallenTint{109, 109, 109};

bool isPlayer(uint32_t roleId) {
    return roleId == Zan_RoleData::getInstance()->getUID();
}

/// The player may have changed the head since the server made the list.
void showHead(Sprite& sprite, const Vey_3v3MatchMember& member) {
    const uint32_t head = isPlayer(member.roleID) ? Zan_RoleData::getInstance()->getHead() : member.head;
    NSGameHelper::setRoleIcon(&sprite, member.isMale, head, member.title);
}

// Answers false for the player's own id and then also shows a message, so it belongs in the
// handling of a tap and is no silent test.
bool mayCompareWith(uint32_t roleId) {
    if (isPlayer(roleId)) Zan_Message::showMessage("不能对比自己");
    return !isPlayer(roleId);
}

void viewLineUp(uint32_t roleId) {
    if (mayCompareWith(roleId)) Zan_TeamData::getInstance()->cs_ger_view_other(roleId);
}

// Picks one of three stories. With isWin false, godName beat winName's whole team alone. With
// isWin true, equal names tell of a player who beat three, and different names tell of winName
// carried along by godName.
std::string storyOf(const Vey_1v3Record& record) {
    // The names go into markup, where a bracket in a name would otherwise be read as part of a
    // tag.
    const std::string winner = escapeMarkup(record.winName);
    const std::string god = escapeMarkup(record.godName);
    if (!record.isWin) {
        return format(
            "<prop ffffff00-22>%s<prop ffffffff-22> 的混分小队不幸遭遇大神组，结果全队都被<prop "
            "ffff4305-22>%s"
            "<prop ffffffff-22>一人拿下，<prop ffffff00-22>%s<prop "
            "ffffffff-22>默默将混分小队改名为躺尸小队……",
            winner, god, winner);
    }
    // Both names were escaped alike, so equal names are still equal here.
    if (winner == god) {
        return format(
            "<prop ffffff00-22>%s<prop ffffffff-22> "
            "在一轮激战中，一马当先，拿下三杀！活生生将一场3V3演变成1V3！！！",
            god);
    }
    return format(
        "<prop ffffff00-22>%s<prop ffffffff-22> 抱着 <prop ff00ff7c-22>%s<prop ffffffff-22> "
        "的大腿，吃着火锅唱着歌，"
        "看着 <prop ff00ff7c-22>%s<prop ffffffff-22> 一个人把对面撕成碎片，获得了强力腿毛的称号！",
        winner, god, god);
}

}  // namespace

// A team member

Vey_3v3MatchTeamMemberUnit::Vey_3v3MatchTeamMemberUnit(const Vey_3v3MatchMember& member, int order, Info info,
                                                       std::string_view layout)
    : roleId_(member.roleID), info_(info) {
    loadLayout(layout);
    setOrder(order);
    name_->setText(member.roleName);
    if (member.roleName == Zan_RoleData::getInstance()->getName()) name_->setColor(ownNameColor);
    setFightPower(member.fightPower);
    level_->setText(shown::level(member.level));
    showHead(*head_, member);
}

void Vey_3v3MatchTeamMemberUnit::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteRoleIcon", head_);
    layout.member("m_pTTFRoleLevel", level_);
    layout.member("m_pSpriteOrder", order_);
    layout.member("m_pTTFMemberName", name_);
    layout.member("m_pTTFPower", power_);
    layout.member("m_pNodeDead", deadMark_);
    layout.member("m_pNodeSurvival", survivorMark_);
    layout.button("onRoleInfoClicked", &Vey_3v3MatchTeamMemberUnit::onRoleInfoClicked);
}

void Vey_3v3MatchTeamMemberUnit::setOrder(int order) {
    const Vey_3v3MatchConfig& pictures = findEntrance<Vey_3v3MatchInterface>()->getConfig();
    // The table is read before the lookup. An order without a badge in it leaves the picture as it
    // was.
    pictures.readOrderResule();
    if (const Vey_Data3v3File* badge = pictures.getOrder(order))
        NSGameHelper::setSpriteFrame(order_, badge->fileName);
}

void Vey_3v3MatchTeamMemberUnit::setFightPower(uint64_t power) {
    power_->setText(shown::count(power));
}

// The two marks exclude each other, so a cell shows either deadMark_ or survivorMark_.
void Vey_3v3MatchTeamMemberUnit::setDead(bool dead) {
    deadMark_->setVisible(dead);
    survivorMark_->setVisible(!dead);
}

void Vey_3v3MatchTeamMemberUnit::onRoleInfoClicked() {
    // Reading the flag clears it, so one drag swallows one tap. It comes before the other checks
    // so that letting go of the player's own cell shows no message about comparing.
    if (std::exchange(dragged_, false)) return;
    if (info_ == Info::allowed && mayCompareWith(roleId_))
        Zan_TeamData::getInstance()->cs_team_view_other(roleId_);
}

// A row of the ranking

Vey_3v3RankUnit::Vey_3v3RankUnit(const Vey_3v3RankMember& member) : roleId_(member.roleID) {
    loadLayout("ccbfiles/obj_3v3_rankunit.ccbi");
    showHead(*head_, member);
    name_->setText(member.roleName);
    rank_->setText(shown::ranking(member.rank));
    power_->setText(shown::count(member.fightPower));
    score_->setText(shown::count(member.score));
    level_->setText(shown::level(member.level));
    decorateRankRow(member.rank, isPlayer(member.roleID), *crown_, *background_);
}

void Vey_3v3RankUnit::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteHead", head_);
    layout.member("m_pSpriteLabel", crown_);
    layout.member("m_pSpriteBackground", background_);
    layout.member("m_pTTFLevel", level_);
    layout.member("m_pTTFName", name_);
    layout.member("m_pTTFRank", rank_);
    layout.member("m_pTTFPower", power_);
    layout.member("m_pTTFScore", score_);
    layout.button("onRoleInfoClicked", [this] { viewLineUp(roleId_); });
}

// A record

Vey_3v3ReportUnit::Vey_3v3ReportUnit(uint32_t time, std::vector<uint64_t> replayIds, bool own)
    : replayIds_(std::move(replayIds)), own_(own) {
    // Both public constructors delegate here, so the labels are bound before their bodies write to
    // them.
    loadLayout("ccbfiles/obj_3v3_report.ccbi");
    // One of the two parts is shown: the result panel for own records, the story for the others.
    ownPanel_->setVisible(own);
    story_->setVisible(!own);
    // The age is measured against the server's time and not the device's clock.
    time_->setText(NSGameHelper::daysAgoText(time, serverTime()));
}

Vey_3v3ReportUnit::Vey_3v3ReportUnit(const Vey_3v3Record& record)
    : Vey_3v3ReportUnit(record.time, record.replayIDs, true) {
    result_->setText(record.isWin ? "3V3挑战成功" : "3V3挑战失败");
    result_->setColor(record.isWin ? winColor : lossColor);
    ownNames_->setText(record.getSelfNameList());
    otherNames_->setText(record.getOtherNameList());
    // Gains of 50, 200 and 3 read 经验x50,金币x200,积分x3.
    reward_->setText(format("经验x%d,金币x%d,积分x%d", record.addExp, record.addCoin, record.addScore));
}

Vey_3v3ReportUnit::Vey_3v3ReportUnit(const Vey_1v3Record& record)
    : Vey_3v3ReportUnit(record.time, record.replayIDs, false) {
    // The title is a plain label and takes the name as it is, while the story is markup and
    // escapes it.
    title_->setText(format("%s 的1V3战报", record.godName));
    RichBox::showIn(*story_, storyOf(record));
}

void Vey_3v3ReportUnit::bind(LayoutBinder& layout) {
    layout.member("m_pTTFTime", time_);
    layout.member("m_pTTF1v3Title", title_);
    layout.member("m_pNodeSelf", ownPanel_);
    layout.member("m_pTTFResult", result_);
    layout.member("m_pTTFSelfMember", ownNames_);
    layout.member("m_pTTFOtherMember", otherNames_);
    layout.member("m_pTTFReward", reward_);
    layout.member("m_pNode1v3", story_);
    layout.button("onReplayClicked", &Vey_3v3ReportUnit::onReplayClicked);
}

void Vey_3v3ReportUnit::onReplayClicked() const {
    auto* match = findEntrance<Vey_3v3MatchInterface>();
    // The ids are kept in the same form for both kinds of record, so own_, fixed by the
    // constructor that was used, picks the request.
    own_ ? match->cs_team_self_fight_replay(replayIds_) : match->cs_team_fight_replay(replayIds_);
}

// A head

Vey_3v3RoleIconUnit::Vey_3v3RoleIconUnit(ShowModel model, const Vey_3v3MatchMember& member, int order)
    : model_(model), roleId_(member.roleID) {
    loadLayout("ccbfiles/obj_3v3_roleicon.ccbi");
    showHead(*head_, member);
    level_->setText(shown::level(member.level));
    name_->setText(member.roleName);
    order_->setText(shown::ranking(order));
    // The model shows one of the two: the name plate for info, the order badge for battle. Both
    // texts are set either way.
    namePlate_->setVisible(model == ShowModel::info);
    orderBadge_->setVisible(model == ShowModel::battle);
}

void Vey_3v3RoleIconUnit::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteHead", head_);
    layout.member("m_pTTFLevel", level_);
    layout.member("m_pNodeDead", deadMark_);
    layout.member("m_pNodeOrder", orderBadge_);
    layout.member("m_pTTFOrder", order_);
    layout.member("m_pTTFName", name_);
    layout.member("m_pNodeName", namePlate_);
    layout.button("onRoleInfoClicked", [this] {
        // In a battle a tap on a head does nothing.
        if (model_ == ShowModel::info) viewLineUp(roleId_);
    });
}

// Nothing in the class undoes this, so a head that should look alive again needs a new cell.
void Vey_3v3RoleIconUnit::setDead() {
    deadMark_->setVisible(true);
    head_->setColor(fallenTint);
}
