/*
 * Shows one of two reports, chosen for good when the window is made: the ranking of the last fight
 * with its lucky players, or that of the running one. The tabs never redraw this window. They ask
 * the server, and the listeners in BossWindow put a new window in its place when the report
 * arrives. Closing works alike: the event is asked to open, and the entrance takes over only after
 * the reply.
 */
#include "Game/pve/view/bosses/Zan_NodeHuLaoPreReport.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/BossMessages.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

/// `overhang` is what has been added below the page's own bottom.
void showScrolling(Node& area, const Ref<Node>& page, float overhang) {
    if (!page) return;
    const Size view = area.getContentSize();
    const Size size = page->getContentSize();
    ScrollView* scroll = area.addChild(make<ScrollView>(view, engine::ScrollDirection::vertical));
    // The container grows by the overhang and the page moves up by as much. A page 500 high with
    // an overhang of 80 gets a container of 580 and stands at 80, which leaves room below for what
    // hangs out of it.
    scroll->getContainer()->setContentSize({view.width, size.height + overhang});
    scroll->getContainer()->addChild(page)->setPosition({(view.width - size.width) / 2, overhang});
    scroll->scrollToTop();
}

}  // namespace

Zan_NodeHuLaoPreReport::Zan_NodeHuLaoPreReport(const BossEvent& event, BossReport report)
    : BossWindow(event), report_(report) {
    // Loading binds the members, so the tabs and labels can be used only after it.
    loadLayout("ccbfiles/gui_hulao_score.ccbi");
    lastTab_->setSelected(report == BossReport::last);
    currentTab_->setSelected(report == BossReport::current);
    report == BossReport::last ? showLast() : showCurrent();
}

void Zan_NodeHuLaoPreReport::bind(LayoutBinder& layout) {
    rows_.bind(layout);
    layout.member("m_pBossLevel", bossTitle_);
    layout.member("m_pLevelTime", lifetime_);
    layout.member("m_pNodeWin", ranked_);
    layout.member("m_pNodeLose", unranked_);
    layout.member("m_pNodeWinScorll", rankedArea_);
    layout.member("m_pNodeLoseScorll", unrankedArea_);
    layout.member("m_pNoFight", noFight_);
    layout.member("NodeLuckyPlayer", luckyPlayers_);
    layout.member("m_pNow", currentTab_);
    layout.member("m_pPre", lastTab_);
    layout.button("onNowClick", &Zan_NodeHuLaoPreReport::onNowClick);
    layout.button("onPreClick", [this] {
        if (report_ == BossReport::current) askForReport(BossReport::last);
    });
    layout.button("onCloseClick", &Zan_NodeHuLaoPreReport::onCloseClick);
}

void Zan_NodeHuLaoPreReport::showLast() {
    constexpr int secondsPerMinute = 60;
    const Zan_EventLastReport& last = record().eventLastReport;
    const bool isHuLao = event_ == huLaoEvent;
    showBossTitle(last.gerTypeID, last.bossLevel);
    // Split into whole minutes and the seconds left over: 125 seconds give 2 and 5.
    lifetime_->setText(format(getText("20000454"), last.interValSec / secondsPerMinute,
                              last.interValSec % secondsPerMinute));
    ranked_->setVisible(!last.huaInfoList.empty());
    unranked_->setVisible(last.huaInfoList.empty());
    // An empty ranking gets a page of its own in the other area, and neither rows nor lucky
    // players are filled in.
    if (last.huaInfoList.empty()) {
        const auto file = isHuLao ? "ccbfiles/obj_hulao_haveno.ccbi" : "ccbfiles/obj_nanman_haveno.ccbi";
        return showScrolling(*unrankedArea_, loadResource(file), 0);
    }
    const Ref<Node> page =
        loadResource(isHuLao ? "ccbfiles/obj_hulao_scorehave.ccbi" : "ccbfiles/obj_nanman_scorehave.ccbi");
    rows_.show(last.huaInfoList, getText("20000455"), last.bossMaxHp);
    // The lucky players are added while the arguments are worked out, so their depth is known
    // before the scroll area is sized.
    showScrolling(*rankedArea_, page, addLuckyPlayers(last.luckyRoleList));
}

// The first name stands in the centre of luckyPlayers_, each further one a row height lower. Three
// names in rows 40 high lie at 0, 40 and 80 below it, and 80 is the answer. None or one answers 0,
// as nothing then reaches below the first row.
float Zan_NodeHuLaoPreReport::addLuckyPlayers(const std::vector<std::string>& names) {
    const Size row = luckyPlayers_->getContentSize();
    float depth = 0;
    for (size_t index = 0; index < names.size(); ++index) {
        depth = static_cast<float>(index) * row.height;
        auto* cell = luckyPlayers_->addChild(make<Zan_NodeLuckyPlayer>());
        cell->setLuckyPlayerData(names[index]);
        cell->setPosition(row.center() - Point{0, depth});
    }
    return depth;
}

void Zan_NodeHuLaoPreReport::showCurrent() {
    const Zan_EventData& boss = record();
    // In other states the title is left as the layout has it.
    if (boss.currentState == NanManPhase::preparation || boss.currentState == NanManPhase::fight)
        showBossTitle(boss.gerTypeID, boss.bossLevel);
    noFight_->setVisible(!isFighting());
    if (isFighting()) addCentered(*rankedArea_, make<Zan_NodeHuLaoReport>(event_));
}

void Zan_NodeHuLaoPreReport::showBossTitle(uint32_t gerTypeID, int level) {
    constexpr int lastForm = 3;
    const auto* kind = Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(gerTypeID));
    // Without a known kind there is no name to put before the level, so the whole title is hidden.
    bossTitle_->setVisible(kind != nullptr);
    if (kind) bossTitle_->setText(format("%s等级:%d", kind->getGerName(lastForm), level));
}

void Zan_NodeHuLaoPreReport::onNowClick() {
    if (report_ == BossReport::current) return;
    // Without a running fight no request is sent. The new window opens at once and shows noFight_
    // instead of a ranking.
    if (!isFighting()) return showReport(BossReport::current);
    Zan_Message::showWait();
    askForReport(BossReport::current);
}

void Zan_NodeHuLaoPreReport::onCloseClick() {
    constexpr float waitSeconds = 60;
    Zan_Message::showWait(waitSeconds);
    // Listening starts before the request goes out, so the reply finds its handler. The handler
    // first stops all listening, so that a report arriving late cannot replace the window while
    // the entrance opens.
    onArrival({event_.idOf<HuLaoOpenReply>()}, [this] {
        stopListening();
        Zan_Message::removeALLMessage();
        if (auto* entrance = Vey_FunctionManager::getInstance()->queryFunctionByType(functionType()))
            entrance->openFunctionDialog();
    });
    event_.send(BossOpen{});
}
