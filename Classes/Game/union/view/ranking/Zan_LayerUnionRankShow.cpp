/*
 * Ranks the unions in two tabs, all servers and this server, and lets the player look at a union's
 * members. Each tab's list is kept once it has come, so a tab is asked of the server on its first
 * click and drawn from memory after that. A reply runs through the union manager, which holds the
 * list, then setArray, which stores a copy and turns to its tab, and then a redraw. The rows send
 * their own request for the members and open the window on the reply.
 */
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/union/data/UnionRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"

namespace {

constexpr float rankWaitSeconds = 20;
// Used both for the request and for adding the own union below the list; the two have to agree on
// where the list ends.
constexpr uint16_t rankingLength = 50;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

}  // namespace

Zan_LayerUnionRankShow::Zan_LayerUnionRankShow() {
    loadLayout("ccbfiles/gui_union_rank.ccbi");
}

void Zan_LayerUnionRankShow::bind(LayoutBinder& layout) {
    layout.member("m_pNodeList", list_);
    layout.member("m_pAllItem", allTab_);
    layout.member("m_pServerItem", serverTab_);
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
    layout.button("onAllRankClick", [this] { onTabClick(UnionListKind::allServers); });
    layout.button("onServerRankClick", [this] { onTabClick(UnionListKind::thisServer); });
}

// Storing a list also turns to its tab. An empty list counts as fetched, and the tab is then not
// asked for again. The parameter hides the function unions() in here.
void Zan_LayerUnionRankShow::setArray(std::vector<Vey_FamilySummary> unions, UnionListKind kind) {
    kind_ = kind;
    (kind == UnionListKind::allServers ? all_ : server_) = std::move(unions);
    dirty();
}

void Zan_LayerUnionRankShow::onResetWnd() {
    allTab_->setSelected(kind_ == UnionListKind::allServers);
    serverTab_->setSelected(kind_ == UnionListKind::thisServer);
    const auto& shown = kind_ == UnionListKind::allServers ? all_ : server_;
    // A list that has not come is drawn as an empty one, and the stored lists stay as they are
    // because the rows get a copy.
    rows_.show(
        list_, shown.value_or(std::vector<Vey_FamilySummary>{}),
        [kind = kind_](const Vey_FamilySummary& summary) { return make<Zan_NodeUnionRank>(summary, kind); });
}

void Zan_LayerUnionRankShow::onTabClick(UnionListKind kind) {
    if (kind == kind_) return;
    if ((kind == UnionListKind::allServers ? all_ : server_).has_value()) {
        kind_ = kind;
        return dirty();
    }
    // kind_ stays on the old tab until the reply arrives, so a redraw in between still shows the
    // old list under the old tab.
    Zan_Message::showWait(rankWaitSeconds);
    listen(&Zan_LayerUnionRankShow::sc_family_get_list);
    unions().cs_family_get_list(0, rankingLength, kind);
}

void Zan_LayerUnionRankShow::sc_family_get_list(const FamilyGetListReply& reply) {
    stopListening(FamilyGetListReply::id);
    Zan_Message::removeALLMessage();
    // Comes before getListOf, so that the own union's row is in the copy. The tab is taken from
    // the reply, as kind_ may still name the old one.
    unions().appendOwnUnionBelow(reply.kind, rankingLength);
    setArray(unions().getListOf(reply.kind), reply.kind);
}

// A row

Zan_NodeUnionRank::Zan_NodeUnionRank(const Vey_FamilySummary& summary, UnionListKind kind)
    : summary_(summary), kind_(kind) {
    loadLayout("ccbfiles/obj_unionwar_rankunit.ccbi");
}

Size Zan_NodeUnionRank::getUnitSize() const {
    return size_->getContentSize();
}

void Zan_NodeUnionRank::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pUnionName", name_);
    layout.member("m_pNumber", number_);
    layout.member("m_pFightPower", fightPower_);
    layout.member("m_pScore", score_);
    layout.member("m_pUionLevel", level_);
    layout.member("m_pServerName", serverName_);
    layout.member("m_pIsChampion", champion_);
    layout.member("m_pSpriteLabel", crown_);
    layout.member("m_pSpriteBackground", background_);
    layout.button("onCheckClick", &Zan_NodeUnionRank::onCheckClick);
}

void Zan_NodeUnionRank::onResetWnd() {
    const int32_t rank = kind_ == UnionListKind::allServers ? summary_.crossRank : summary_.rank;
    name_->setText(summary_.name);
    level_->setText(shown::level(summary_.level));
    fightPower_->setText(shown::count(summary_.fightPower));
    score_->setText(shown::count(summary_.score));
    number_->setText(shown::count(rank));
    const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(summary_.serverID);
    serverName_->setText(server ? format(getText("20000215"), summary_.serverID, server->name) : "");
    // A negative rank becomes 0, no place at all. Cast directly, -1 would turn into 4294967295.
    const auto shownRank = static_cast<uint32_t>(std::max(rank, 0));
    champion_->setVisible(shownRank >= 1 && shownRank <= 3);
    // Runs before the lines below, which read whether crown_ is visible.
    decorateRankRow(shownRank, summary_.familyID == unions().getInfo().familyID, *crown_, *background_);
    // The crowns of the first three bear their rank; the number stays for the own union's mark below them.
    number_->setVisible(!(champion_->isVisible() && crown_->isVisible()));
    // The number stands in the middle of its column, or below the own union's mark when that shows.
    constexpr float belowMark = 22;
    // The place is remembered at the first redraw and each shift is counted from it. Counted from
    // the present position, a number at 40 would drop to 18 and then to -4 with two redraws.
    if (!numberPlace_) numberPlace_ = number_->getPosition();
    // A first, second or third place with its crown hides the number, so nothing is moved; a lower
    // place with the mark showing puts it 22 below the middle.
    const bool underMark = crown_->isVisible() && number_->isVisible();
    number_->setPosition({numberPlace_->x, numberPlace_->y - (underMark ? belowMark : 0)});
}

void Zan_NodeUnionRank::onCheckClick() {
    listen(&Zan_NodeUnionRank::sc_family_get_member_list);
    Zan_Message::showWait();
    unions().cs_family_get_member_list(summary_.familyID);
}

void Zan_NodeUnionRank::sc_family_get_member_list(const FamilyGetMemberListReply& reply) {
    // Stops at once, or the reply to a later click on another row would open a window from this
    // row as well.
    stopListening(FamilyGetMemberListReply::id);
    Zan_Message::removeALLMessage();
    // The ranking, or the union war's window that shows the row.
    auto* window = findAncestor<Zan_LayerWindow>();
    if (!window) return;
    // The server's id goes along for the rows: any value but 0 hides their manage and impeach
    // buttons, even if the union is the player's own, and a click on a player is sent with it.
    window->pushLayer(make<Zan_LayerCheckUnionMemberList>(reply.members, summary_.serverID), Push::inPlace);
}
