/*
 * Gives both screens of the run one way to the shared record and to the ranking panel.
 * askForRanking merely sends a request; the reply, for either day, reaches showRanking, which
 * opens the panel or redraws the one that is open.
 */
#include "Game/pve/view/huarong/HuaRongWindow.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/huarong/HuaRongRanking.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/PopUpHost.h"
#include "engine/nodes/Label.h"

Zan_EventData2& huaRongRun() {
    return Zan_EventManager::getInstance()->getEvenlist().huaRong;
}

HuaRongWindow::HuaRongWindow() {
    onArrival({HronCurRankListReply::id, HronLastRankListReply::id}, [this] { showRanking(); });
}

void HuaRongWindow::bind(LayoutBinder& layout) {
    layout.member("m_pNowRank", floorsPassed_);
    layout.member("m_pNowTotalDamage", lives_);
    layout.button("onCloseClick", goToWorldHub);
}

void HuaRongWindow::showStanding() {
    floorsPassed_->setText(shown::count(floorsPassed(huaRongRun())) + "关");
    lives_->setText(shown::count(huaRongRun().challengeTimes));
}

void HuaRongWindow::askForRanking() {
    if (!isRankingOpen()) HuaRongRanking::ask(HuaRongRanking::Day::today, huaRongRun().star);
}

bool HuaRongWindow::isRankingOpen() const {
    // The panel may still exist after it has been closed, so one without a parent counts as
    // closed.
    return ranking_ && ranking_->getParent();
}

void HuaRongWindow::showRanking() {
    Zan_Message::removeALLMessage();
    // An open panel sends requests of its own, so a reply has to refresh it and not stack a second
    // panel on top.
    if (isRankingOpen()) return ranking_->dirty();
    ranking_ = addChild(make<HuaRongRanking>());
    tellHostOfPopUp(*ranking_);
}

void HuaRongWindow::showEndBox(std::string text, std::function<void()> onOk) {
    Zan_Message::showConfirm({.title = "挑战结束", .text = std::move(text), .onOk = std::move(onOk)});
}

void HuaRongWindow::goToWorldHub() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub);
}
