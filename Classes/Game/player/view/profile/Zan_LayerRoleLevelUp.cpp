#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view popUpName = "Zan_LayerRoleLevelUp";
/// From this level on, a player is asked to register.
constexpr int registrationLevel = 10;

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

void redrawExploration() {
    const Node* mainScene = MainSceneLayer::running();
    const Node* campaign = mainScene ? mainScene->getChildByTag(Tag::campaign) : nullptr;
    if (auto* window = campaign ? campaign->getChildByTag<Zan_LayerWindow>(Tag::exploration) : nullptr)
        window->dirty();
}

}  // namespace

void Zan_LayerRoleLevelUp::show(Before before) {
    engine::runningScene()->addChild(make<Zan_LayerRoleLevelUp>(before), ZOrder::roleLevelUp);
}

Zan_LayerRoleLevelUp::Zan_LayerRoleLevelUp(Before before) : before_(before) {
    loadLayout("ccbfiles/gui_result_rolelvup.ccbi");
}

void Zan_LayerRoleLevelUp::bind(LayoutBinder& layout) {
    layout.member("m_pPreLevel", level_.from);
    layout.member("m_pNowLevel", level_.to);
    layout.member("m_pPreEngery", energy_.from);
    layout.member("m_pNextEngery", energy_.to);
    layout.member("NodeDisTime", discoveryRow_);
    layout.member("m_pPreDistime", discovery_.from);
    layout.member("m_pNowDistime", discovery_.to);
    layout.member("m_pNodeLimit", teamLimitRow_);
    layout.member("m_pPreLimitGer", teamLimit_.from);
    layout.member("m_pLimitGer", teamLimit_.to);
    layout.member("m_pNodeTitle", titleHint_);
    layout.member("m_pTitleDetail", titleDetail_);
    layout.member("m_pTitleNeed", titleNeed_);
    layout.button("onConfirmClicked", &Zan_LayerRoleLevelUp::onConfirmClicked);
    layout.button("onShareClick", &Zan_LayerRoleLevelUp::onShareClick);
}

void Zan_LayerRoleLevelUp::onEnter() {
    Zan_LayerWindow::onEnter();
    Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, true);
    dirty();
}

void Zan_LayerRoleLevelUp::onExit() {
    if (Zan_TutorialManager::isAlive()) Zan_TutorialManager::getInstance()->setPopUpOpen(popUpName, false);
    Zan_LayerWindow::onExit();
}

void Zan_LayerRoleLevelUp::onResetWnd() {
    if (registering_) return goClose();
    const int level = role().getLevel();
    level_.show(before_.level, level);
    energy_.show(before_.energy, role().getEnergy());

    discovery_.show(std::max(before_.discoveryTimes - 1, 0), role().getDiscoveryTimes());
    discoveryRow_->setVisible(
        level >= Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(FunctionType::adventure));

    const int oldLimit = Zan_TeamData::getLimitGerByLevel(before_.level);
    teamLimit_.show(oldLimit, Zan_TeamData::getLimitGer());
    teamLimitRow_->setVisible(oldLimit != Zan_TeamData::getLimitGer());
    showTitleHint();
}

void Zan_LayerRoleLevelUp::Change::show(int before, int now) const {
    from->setText(format("%d", before));
    to->setText(format("%d", now));
}

void Zan_LayerRoleLevelUp::showTitleHint() {
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(role().getTitle());
    titleHint_->setVisible(title && title->levelNeed >= role().getLevel());
    if (!title) return;
    titleDetail_->setText(format("已经达到升级到[王(lv.%d)]的等级需求", title->levelNeed));
    titleNeed_->setText(format("需要精灵榜排名达到：%d以上", title->rankNeed));
}

void Zan_LayerRoleLevelUp::onConfirmClicked() {
    if (role().getLevel() < registrationLevel || !Zan_SDKManager::getInstance()->isNeedGuest())
        return goClose();
    Zan_Message::showConfirm({.title = "注册提示",
                              .text = "训练师，注册正式帐号",
                              .ok = "注册",
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { goReguest(); }),
                              .onCancel = guarded(this, [this] { goClose(); })});
}

void Zan_LayerRoleLevelUp::goReguest() {
    registering_ = true;
    Zan_SDKManager::getInstance()->goRegist();
}

void Zan_LayerRoleLevelUp::goClose() {
    const bool showsUnlockTip = !std::exchange(passedOn_, true) &&
                                Vey_FunctionManager::getInstance()->onRoleLevelUp(role().getLevel());
    if (!showsUnlockTip) redrawExploration();
    removeFromParent();
}

void Zan_LayerRoleLevelUp::onShareClick() {
    const std::string pattern = WeiboManager::getInstance()->getRandmessage(ShareText::levelUp);
    std::string message = format(pattern, role().getName(), role().getLevel());
    for (const TeamSlot& slot : Zan_TeamData::getInstance()->getTeam()) {
        if (slot.gerID != 0) message += "," + Zan_GerManager::getInstance()->getGerRealName(slot.gerID);
    }
    pushLayer(make<Zan_LayerWeiboShare>(message + ",是本训练师的得利干将，谁来与我决一死战？"),
              Push::inPlace);
}
