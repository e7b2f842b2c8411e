/*
 * Shows the union hall from the union manager's data and leads on to the ranking windows. The
 * constructor loads the layout, hangs the feature entrances into its nodes and subscribes to the
 * messages that change what is shown; updateUioninfo writes the figures at each reset. The ranking
 * and donation buttons share one pattern: put up a wait, listen, send the request, and stop
 * listening when the reply arrives. The hall therefore reacts to those replies only after a click
 * of its own, and a good reply replaces it with the window asked for.
 */
#include "Game/union/view/hall/Zan_LayerUnionMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/ProfileMessages.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/UnionEntry.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/unionWindows.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float waitSeconds = 20;
constexpr uint16_t rankingLength = 50;
constexpr int chatButtonTag = 110;
constexpr int chatButtonZOrder = 2;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

/// "--" for an unranked union.
/// A union that has written no notice yet says so, where its box stood empty.
std::string noticeText(const std::string& notice) {
    return notice.empty() ? std::string("暂无公告") : notice;
}

std::string rankText(int32_t rank) {
    return rank == 0 ? "--" : shown::ranking(rank);
}

}  // namespace

Zan_LayerUnionMain::Zan_LayerUnionMain() {
    loadLayout("ccbfiles/gui_main_union.ccbi");
    // The node members used below come out of this layout under the names given in bind, so it has
    // to be loaded before any child is added.
    war_->addChild(make<Zan_NodeUnionWarEntry>());
    worship_->addChild(make<Zan_NodeUnionOrz>());
    technology_->addChild(make<Zan_NodeUnionTechnology>());
    shop_->addChild(make<Vey_UnionShopEntrance>());
    chapter_->addChild(make<Zan_NodeUnionChapterEntry>());
    const Ref<Zan_LayerWindow> chatButton = unionChatButton();
    addCentered(*chat_, chatButton);
    chatButton->setTag(chatButtonTag);
    chatButton->setZOrder(chatButtonZOrder);
    // A family update concerns the whole window, while the two handlers after it touch one label
    // each.
    redrawOn({FamilyUpdate::id});
    onArrival({FamilyChangeNoticeResult::id},
              [this] { notice_->setText(noticeText(unions().getInfo().notice)); });
    listen<RoleChgNameResult>([this](const RoleChgNameResult& reply) {
        // Other kinds of rename answer with the same message, hence the test of the kind. The new
        // name is read from the manager, which must have taken it in by the time this runs.
        if (reply.succeeded() && reply.kind == RenameKind::ownUnion) name_->setText(unions().getInfo().name);
    });
}

void Zan_LayerUnionMain::bind(LayoutBinder& layout) {
    layout.member("m_pChangeNotice", changeNotice_);
    layout.member("m_pTextNotice", notice_);
    layout.member("m_pLevel", level_);
    layout.member("m_pExp", exp_);
    layout.member("m_pMemberNum", memberNum_);
    layout.member("m_pUnionName", name_);
    layout.member("m_pWorldScore", score_);
    layout.member("m_pServerRank", serverRank_);
    layout.member("m_pAllRank", allRank_);
    layout.member("m_pNodeWar", war_);
    layout.member("m_porzNode", worship_);
    layout.member("m_pNodeTechnology", technology_);
    layout.member("m_pUnionShopEntrance", shop_);
    layout.member("m_pChapterNode", chapter_);
    layout.member("m_pNodeChatButton", chat_);
    layout.button("onServerRankClick", [this] { onRankClick(UnionListKind::thisServer); });
    layout.button("onWorldRankClick", [this] { onRankClick(UnionListKind::allServers); });
    layout.button("onDonateEntryClicked", &Zan_LayerUnionMain::onDonateEntryClicked);
    layout.button("onChangeNoticeClick", [this] { pushLayer(createNoticeChange(), Push::onTop); });
}

void Zan_LayerUnionMain::updateUioninfo() {
    // Without a union there is nothing to fill the labels from, so the window closes and the rest
    // is skipped.
    if (!unions().hasUnion()) {
        popLayer(Reset::yes);
        return Zan_Message::showMessage(getText("20000098"));
    }
    const Vey_FamilyInfo& info = unions().getInfo();
    notice_->setText(noticeText(info.notice));
    level_->setText(std::string("Lv.") + shown::level(info.level));
    memberNum_->setText(shown::countOf(info.curNum, info.memberLimit()));
    name_->setText(info.name);
    // The same right decides whether the slogan and rename buttons of the manage pop-up are
    // enabled.
    changeNotice_->setVisible(unions().hasPower(UnionPower::changeNotice));
    const UnionLevelTable::Progress progress = unions().levelProgress();
    exp_->setText(std::string("(") + shown::countOf(progress.gained, progress.needed) + ")");
    allRank_->setText(rankText(info.crossRank));
    serverRank_->setText(rankText(info.rank));
    score_->setText(shown::count(info.familyScore));
}

bool Zan_LayerUnionMain::onBackKey() {
    auto* command = findAncestor<Zan_LayerUnionCommand>();
    // Outside a command layer there is no hall to leave, so the key is reported as not used.
    if (!command) return false;
    command->leaveUnionHall();
    return true;
}

void Zan_LayerUnionMain::onRankClick(UnionListKind kind) {
    Zan_Message::showWait(waitSeconds);
    // Listening starts before the request goes out, so that the reply finds its handler.
    listen(&Zan_LayerUnionMain::sc_family_get_list);
    // The first argument is the rank to continue from: 0 asks for the top 50, where the joining
    // list passes the rank of its last row.
    unions().cs_family_get_list(0, rankingLength, kind);
}

void Zan_LayerUnionMain::sc_family_get_list(const FamilyGetListReply& reply) {
    stopListening(FamilyGetListReply::id);
    Zan_Message::removeALLMessage();
    // The ranking window is given just the kind, so the own union has to be in the manager's list
    // before that window is made.
    unions().appendOwnUnionBelow(reply.kind, rankingLength);
    replaceLayer(createUnionRanking(reply.kind), BackStack::drop);
}

void Zan_LayerUnionMain::onDonateEntryClicked() {
    Zan_Message::showWait(waitSeconds);
    listen(&Zan_LayerUnionMain::sc_family_donate_contribution_summary);
    unions().cs_family_donate_contribution_summary();
}

void Zan_LayerUnionMain::sc_family_donate_contribution_summary(const FamilyDonateSummaryReply& reply) {
    Zan_Message::removeALLMessage();
    stopListening(FamilyDonateSummaryReply::id);
    // Success is 1 in this reply, unlike the 0 of the join replies; other values are looked up
    // among the failure texts.
    if (reply.result == 1) return replaceLayer(createDonationRanking(), BackStack::drop);
    Zan_Message::showResult(familyDonateSummaryFailures, reply.result);
}
