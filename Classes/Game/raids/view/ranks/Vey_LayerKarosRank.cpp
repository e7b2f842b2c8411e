/*
 * Fills a ranking row from one player's record, and runs the window that lists such rows for two
 * seasons. A list reply goes into the store of the season that it names, and the window is then
 * drawn from that store. A tab whose season is stored redraws from memory, while the former
 * season's tab asks the server until its list has come. The tab marks are set when a list is
 * drawn.
 */
#include "Game/raids/view/ranks/Vey_LayerKarosRank.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

// A row

Vey_NodeKarosRank::Vey_NodeKarosRank() {
    // Loading the layout fills the members through bind, so the bar can be emptied only after it.
    loadLayout("ccbfiles/obj_megawar_rankunit.ccbi");
    winRate_->setPercentage(0);
}

void Vey_NodeKarosRank::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pTTFRank", rank_);
    layout.member("m_pTTFName", name_);
    layout.member("m_pServer", server_);
    layout.member("m_pScore", score_);
    layout.member("m_pWinCount", wins_);
    layout.member("m_pFailCount", losses_);
    layout.member("m_pPercent", percent_);
    layout.member("m_pSpriteHead", head_);
    layout.member("m_pSpriteRank", crown_);
    layout.member("m_pSpriteBackground", background_);
    layout.member("m_pWinSprite", winRate_);
    layout.member("m_pNodePlane", plane_);
    layout.button("onRoleInfoClicked", &Vey_NodeKarosRank::onRoleInfoClicked);
}

void Vey_NodeKarosRank::setData(const Vey_Carlos_RankData& row) {
    const Zan_RoleData& me = *Zan_RoleData::getInstance();
    roleID_ = row.roleID;
    serverID_ = row.serverID;
    // A role id counts as the player's own only together with its server, since the rows carry
    // both. The flag also decides the row's decoration and whether a tap asks for the player's
    // details.
    own_ = row.roleID == me.getUID() && row.serverID == Zan_ServerList::getInstance()->getNowServerID();
    // The own row takes the head that the player wears now, which may be newer than the one in the
    // list.
    NSGameHelper::setRoleIcon(head_, row.isMale, own_ ? me.getHead() : row.head, row.roleTitle);
    // Rank 0 stands for no place, so a text is shown instead of a number.
    rank_->setText(row.rank == 0 ? getText("20000442") : format("%d", row.rank));
    name_->setText(row.name);
    // The server may be missing from the list; its label is then blank.
    const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(row.serverID);
    server_->setText(server ? format(getText("20000436"), server->id, server->name) : std::string());
    score_->setText(shown::count(static_cast<long long>(row.score)));
    wins_->setText(format(getText("20000439"), row.winCount));
    losses_->setText(format(getText("20000440"), row.failCount));
    // Draws do not count.
    const int64_t fought = static_cast<int64_t>(row.winCount) + row.failCount;
    // The share is cut, not rounded: 2 wins and 1 loss give 66.67 and show 66%. Without a counted
    // fight the rate is 0, which avoids a division by zero.
    const int rate = fought == 0 ? 0 : static_cast<int>(row.winCount * 100.0 / static_cast<double>(fought));
    percent_->setText(format("%d%%", rate));
    winRate_->setPercentage(static_cast<float>(rate));
    // A negative rank is raised to 0 before the cast, as -1 would otherwise turn into 4294967295.
    decorateRankRow(static_cast<uint32_t>(std::max(row.rank, 0)), own_, *crown_, *background_);
    // The holder is emptied first, so that filling the same row again does not stack a second
    // aircraft on the first.
    plane_->removeAllChildren();
    constexpr int wholeBlood = 100;
    addAircraftFigure(*plane_, static_cast<uint8_t>(row.planeType), wholeBlood);
}

void Vey_NodeKarosRank::onRoleInfoClicked() {
    if (!own_) Zan_TeamData::getInstance()->cs_ger_view_other(roleID_, static_cast<uint16_t>(serverID_));
}

// The window

Vey_LayerKarosRank::Vey_LayerKarosRank() {
    loadLayout("ccbfiles/gui_megawar_rank.ccbi");
    nowTab_->setZoomsOnPress(false);
    formerTab_->setZoomsOnPress(false);
    // Stays registered: a refused request may be tried again.
    listen<CarlosRankListReply>([this](const CarlosRankListReply& reply) {
        // Old messages are cleared before the result is looked at, or the failure text shown next
        // would be cleared with them.
        Zan_Message::removeALLMessage();
        if (reply.result != CarlosRankListReply::listed)
            return Zan_Message::showResult(carlosRankListFailures, reply.result);
        onRankData(reply);
    });
}

void Vey_LayerKarosRank::bind(LayoutBinder& layout) {
    layout.member("m_pButtonNow", nowTab_);
    layout.member("m_pButtonFont", formerTab_);
    layout.member("m_pSeasonName", seasonName_);
    layout.member("m_pNodeContent", content_);
    layout.member("m_pNodeMyRank", myRank_);
    layout.member("m_pLastNull", lastNull_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onNowSeasonClick", &Vey_LayerKarosRank::onNowSeasonClick);
    layout.button("onFontSeasonClick", &Vey_LayerKarosRank::onFontSeasonClick);
}

void Vey_LayerKarosRank::onRankData(const CarlosRankListReply& reply) {
    const bool former = reply.season == KarosSeason::previous;
    Season& season = former ? former_ : current_;
    // The first list of a season is kept while the window lives. A later reply for the same season
    // changes no data and only draws the stored list again.
    if (!season.stored) {
        // Each tab names its own season: the former list under this season's name would mislead.
        const bool named = reply.seasonNumbers[0] != 0;
        // The values follow the field order of Season, so a field added or moved there has to be
        // matched here.
        season = {true, reply.ranks, reply.own,
                  named ? format(getText("20000443"), reply.seasonNumbers[0], reply.seasonNumbers[1]) : ""};
    }
    show(season, former);
}

void Vey_LayerKarosRank::show(const Season& season, bool former) {
    showsFormer_ = former;
    seasonName_->setText(season.name);
    myRank_->removeAllChildren();
    auto own = make<Vey_NodeKarosRank>();
    own->setData(season.own);
    // Centres the row in its holder: a holder 600 wide and a row 560 wide give x = 20.
    own->setPosition({(myRank_->getContentSize().width - own->getNodeSize().width) / 2, 0});
    myRank_->addChild(own);
    rows_.show(content_, season.ranks, [](const Vey_Carlos_RankData& row) -> Ref<Node> {
        auto cell = make<Vey_NodeKarosRank>();
        cell->setData(row);
        return cell;
    });
    // Only an empty former season shows the notice and hides the own row. An empty current season
    // still shows the player's own row.
    const bool empty = former && season.ranks.empty();
    lastNull_->setVisible(empty);
    myRank_->setVisible(!empty);
    nowTab_->setSelected(!former);
    formerTab_->setSelected(former);
}

void Vey_LayerKarosRank::onNowSeasonClick() {
    if (showsFormer_) show(current_, false);
}

void Vey_LayerKarosRank::onFontSeasonClick() {
    if (showsFormer_) return;
    if (former_.stored) return show(former_, true);
    // The window stays on the current season until the reply arrives. A second tap before that
    // asks again, and the second reply finds the season already stored. After a refusal nothing is
    // stored, so the next tap asks anew.
    Vey_KarosManager::getInstance()->cs_carlos_rank_list(KarosSeason::previous);
}
