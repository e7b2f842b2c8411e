#include "Game/player/view/Vey_LayerHome.h"
#include "Game/pve/openBountyWindow.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/view/discount/Vey_LayerLimitDiscountBtn.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "Game/social/data/Zan_FriendManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/chat/Zan_LayerChatMain.h"
#include "Game/social/view/friends/Vey_LayerFriend.h"
#include "Game/social/view/mail/Vey_LayerMailView.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "Game/union/view/hall/UnionEntry.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

constexpr EntranceAnchor entrances[] = {
    {"node_toy", FunctionType::summonShop},     {"node_shop", FunctionType::shop},
    {"node_homeland", FunctionType::homeland},  {"node_task", FunctionType::tasks},
    {"node_compose", FunctionType::compose},    {"node_email", FunctionType::mail},
    {"node_kingstatue", FunctionType::emperor}, {"nodeVipPack", FunctionType::vipPacks},
    {"nodeCharge", FunctionType::recharge},     {"node_Achievement", FunctionType::achievements},
    {"node_daily", FunctionType::dailyRewards}, {"node_activety", FunctionType::activityHub},
    {"node_resolve", FunctionType::resolve},    {"m_pFlyNode", FunctionType::airport},
};

constexpr int discountButtonTag = 119, discountButtonZOrder = 2;
constexpr int chatButtonTag = 110;

/// A restriction of "xml/functions.xml", and the text that names its level to a player below it.
struct Gate {
    int restriction;
    TextId refusal;
};
constexpr Gate karosGate{703, {"20000389"}};
constexpr Gate dragonGate{704, {"50000109"}};
constexpr Gate galacticaGate{707, {"20000518"}};
constexpr Gate bountyGate{714, {"21000006"}};
constexpr Gate doubleBattleGate{715, {"21000009"}};

bool passLevel(int level, TextId refusal) {
    if (Zan_RoleData::getInstance()->getLevel() >= level) return true;
    Zan_Message::showMessage(format(getText(refusal.id), level));
    return false;
}

/// A gate that the table lacks is open: the server has the last word anyway.
int openingLevel(const Gate& gate) {
    const auto* row = Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(gate.restriction);
    return row ? row->restrictRoleLevel : 0;
}

bool pass(const Gate& gate) {
    return passLevel(openingLevel(gate), gate.refusal);
}

Zan_LayerWindow* widgetOn(const Node& anchor) {
    const auto& children = anchor.getChildren();
    return children.empty() ? nullptr : dynamic_cast<Zan_LayerWindow*>(children.front().get());
}

void updateNode(const Node& anchor) {
    if (Zan_LayerWindow* widget = widgetOn(anchor)) widget->dirty();
}

void onActiveClick() {
    if (!passFunctionLevelGate(FunctionType::activityHub)) return;
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::activityHub);
    engine::notify(pageChangeNotification, std::to_string(FunctionType::activityHub));
}

// The raids' managers open their windows when the replies come.

void onKarosClick() {
    if (!pass(karosGate)) return;
    Vey_KarosManager::getInstance()->askForSignUp();
    Vey_KarosManager::getInstance()->cs_carlos_war_base_info();
}

void onDragonClick() {
    if (!pass(dragonGate)) return;
    Vey_DragonManager::getInstance()->askForSignUp();
    Vey_DragonManager::getInstance()->cs_carlos_relic_info();
    Vey_DragonManager::getInstance()->cs_carlos_relic_war_base_info();
}

void onGalacticaClick() {
    constexpr float waitSeconds = 20;
    if (!pass(galacticaGate)) return;
    Zan_Message::showWait(waitSeconds);
    Vey_GalacticaManager::getInstance()->askForSignUp();
    Vey_GalacticaManager::getInstance()->cs_galatica_info();
    Vey_GalacticaManager::getInstance()->cs_galatica_war_base_info();
}

void onGoldenEggClick() {
    Zan_Message::showWait();
    Vey_GoldenEggInterface::getInstance()->cs_goldenegg_roleinfo();
}

void onMagicBookClick() {
    if (passLevel(Vey_MagicBookManager::getInstance()->getLevelLimit(), {"20000389"}))
        Vey_LayerMagicBook::open();
}

}  // namespace

Vey_LayerHome::Vey_LayerHome() {
    showRoleInfoPanel_ = true;
    setCommandBarVisible(true);
    loadLayout("ccbfiles/gui_main_index0.ccbi");
    redrawIfDirty();  // Ahead of the buttons, which a redraw would rob of their first marks.
    initFunctions();
    redrawOn({RoleUpdateLevel::id, MailUnreadNumReply::id, GoldenEggOpenReply::id});
    onArrival({HomeCirrusInfoReply::id}, [this] { updateNode(*anchors_[FunctionType::homeland]); });
    // The header beside it shows the same number, and follows these.
    onArrival({GerUpdate::id, GerRefreshPower::id, SpecialFightPowerUpdate::id},
              [this] { fightPower_->setText(format("%llu", Zan_TeamData::getInstance()->getFightPower())); });
    onArrival({GoldenEggRoleInfoReply::id}, [] {
        Zan_Message::removeALLMessage();
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(Vey_LayerMainGoldenEgg::create());
    });
}

void Vey_LayerHome::bind(LayoutBinder& layout) {
    for (const auto& [member, type] : entrances) layout.member(member, anchors_[type]);
    layout.member("m_pNodeUnion", union_);
    layout.member("m_pNodeChatButton", chat_);
    layout.member("NodeDiscount", discount_);
    layout.member("ttf_FightPower", fightPower_);
    layout.member("m_pNodePackageFlag", friendMark_);
    layout.member("m_pTextPackage", friendText_);
    layout.member("m_pNodeEmailFlag", mailMark_);
    layout.member("m_pNodeGoldenEgg", goldenEgg_);
    layout.member("m_pNodeAwake", bountyMarks_[0]);
    layout.member("m_pNodeEntrance", bountyMarks_[1]);
    layout.member("m_pNodeNaturePoint", bountyMarks_[2]);
    layout.member("m_pLockBook", locks_.book);
    layout.member("m_pLockEnchant", locks_.enchant);
    layout.member("m_pLockDoubles", locks_.doubleBattle);
    layout.member("m_pLockBounty", locks_.bounty);
    layout.member("m_pLockKaros", locks_.karos);
    layout.member("m_pLockDragon", locks_.dragon);
    layout.member("m_pLockGalactica", locks_.galactica);

    layout.button("onActiveClick", onActiveClick);
    layout.button("onEnchantClick",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::enchant); });
    layout.button("onKarosClick", onKarosClick);
    layout.button("onDragonClick", onDragonClick);
    layout.button("onGalacticaClick", onGalacticaClick);
    layout.button("onMagicBookClick", onMagicBookClick);
    layout.button("onBountyClick", &Vey_LayerHome::onBountyClick);
    layout.button("onDoubleBattleClick", &Vey_LayerHome::onDoubleBattleClick);
    layout.button("onGoldenEggClick", onGoldenEggClick);
    // These two go into the sub-layer slot; the friends' window becomes the page.
    layout.button("onExchangeClick", [] {
        MainSceneLayer::openScreen("exchange", [] {
            NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerExchangeEquipMain>());
        });
    });
    layout.button("onEmailClick", [] {
        MainSceneLayer::openScreen("mail", [] {
            NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(Vey_LayerMailView::create());
        });
    });
    layout.button("onOpenPackageClicked", [] {
        MainSceneLayer::openScreen("friends", [] {
            NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(Vey_LayerFriend::create());
        });
    });
}

void Vey_LayerHome::initFunctions() {
    for (const auto& [member, type] : entrances) placeEntrance(type, *anchors_[type]);
    union_->addChild(make<Zan_NodeUinionEntry>());
    if (auto* party = shownEntrance(FunctionType::party)) addChild(party->createEntryDialog());
    const Ref<Zan_LayerChatMain> chatButton = make<Zan_LayerChatMain>();
    addCentered(*chat_, chatButton);
    chatButton->setTag(chatButtonTag);
    const auto discountButton = make<Vey_LayerLimitDiscountBtn>();
    addCentered(*discount_, discountButton);
    discountButton->setTag(discountButtonTag);
    discountButton->setZOrder(discountButtonZOrder);
    onResetBounty();
}

Node* Vey_LayerHome::getWarEntry() const {
    return widgetOn(*union_);
}

void Vey_LayerHome::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    Vey_HomeLandManager::getInstance()->cs_home_cirrus_info();
    tellDiscounts(true);
}

void Vey_LayerHome::onExit() {
    Vey_FunctionMainWnd::onExit();
    tellDiscounts(false);
}

void Vey_LayerHome::tellDiscounts(bool onHomePage) {
    Vey_DiscountManager* discounts = Vey_DiscountManager::getInstance();
    discounts->setIsOnHomePage(onHomePage);
    auto* button = discount_->getChildByTag<Vey_LayerLimitDiscountBtn>(discountButtonTag);
    if (!button) return;
    button->updatetime();
    if (discounts->getEndTime() == 1) button->setVisible(onHomePage);
}

void Vey_LayerHome::onResetWnd() {
    for (const auto& [type, anchor] : anchors_) updateNode(*anchor);
    fightPower_->setText(format("%llu", Zan_TeamData::getInstance()->getFightPower()));
    const bool energyWaits = Zan_FriendManager::getInstance()->canCollectEnergy();
    friendMark_->setVisible(energyWaits);
    friendText_->setVisible(!energyWaits);
    mailMark_->setVisible(Zan_MailData::getInstance()->hasUnreadMail());
    goldenEgg_->setVisible(Vey_GoldenEggInterface::getInstance()->allowShow());
    showLocks();
}

void Vey_LayerHome::showLocks() {
    const int level = Zan_RoleData::getInstance()->getLevel();
    const auto lock = [level](Node& padlock, int opensAt) { padlock.setVisible(level < opensAt); };
    lock(*locks_.book, Vey_MagicBookManager::getInstance()->getLevelLimit());
    lock(*locks_.enchant, Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(FunctionType::enchant));
    lock(*locks_.doubleBattle, openingLevel(doubleBattleGate));
    lock(*locks_.bounty, openingLevel(bountyGate));
    lock(*locks_.karos, openingLevel(karosGate));
    lock(*locks_.dragon, openingLevel(dragonGate));
    lock(*locks_.galactica, openingLevel(galacticaGate));
}

void Vey_LayerHome::onResetBounty() {
    const int type = Vey_BountyManager::getInstance()->getType();
    for (int marked = 1; const Member<Node>& mark : bountyMarks_) mark->setVisible(marked++ == type);
}

void Vey_LayerHome::onBountyClick() {
    if (!pass(bountyGate)) return;
    Vey_BountyManager::getInstance()->cs_bounty_self_info();
    onArrival({BountySelfInfoReply::id}, [this] {
        stopListening(BountySelfInfoReply::id);
        openBountyWindow();
    });
}

void Vey_LayerHome::onDoubleBattleClick() {
    if (pass(doubleBattleGate)) Vey_DoubleBattleManager::getInstance()->enterHub();
}
