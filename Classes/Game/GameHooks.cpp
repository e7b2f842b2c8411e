/*
 * Gives the common code its way into the game without that code having to know the game's classes.
 * The functions in hooks pass a call on to a singleton, show something, or copy state into plain
 * structs such as PlayerFacts. gatherAwayFacts does the same copying for the time the player is
 * away, with machineEnds supplying the homestead's part. No state is kept here, so an answer is as
 * fresh as the managers are at the moment of the call.
 */
#include "Common/GameHooks.h"

#include "Common/Lookup.h"
#include "Common/bridge/NSDataExchange.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/login/data/Zan_PushMessageMananger.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
#include "Game/login/view/Zan_SceneRegist.h"
#include "Game/login/view/Zan_SceneStart.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "SinaWeibo/WeiboApps.h"
#include "SinaWeibo/WeiboManager.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// The position in the result stands for the machine: entry 0 is machine number 1. A machine the
// player lacks gives 0 instead of being skipped, so the later ones keep their places; if number 2
// is missing, the list starts with the end of number 1, then 0, then the end of number 3.
std::vector<int64_t> machineEnds() {
    // The homeland's entrance is used without a null check, so the entrances have to be in place
    // before the facts are gathered.
    const Vey_HomeSteadData& stead = findEntrance<Vey_HomeLandInterface>()->getSelfHomeStead();
    std::vector<int64_t> ends;
    for (int number = 1; number <= Vey_HomeSteadData::machineCount; ++number) {
        const Vey_HomeSteadMachine* machine = stead.queryHomeSteadMachineByNumber(number);
        ends.push_back(machine ? machine->endSecond : 0);
    }
    return ends;
}

}  // namespace

AwayFacts gatherAwayFacts() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    AwayFacts facts;
    facts.level = role->getLevel();
    facts.energy = {role->getEnergy(), role->getEnergyMax(), role->getNextEnergyTime()};
    facts.explorations = {role->getDiscoveryTimes(), role->getDiscoveryTimesMax(), role->getNextDscvTime()};
    // index runs along with the starts, so the first start belongs to event 0, the second to event
    // 1 and so on.
    for (int index = 0; auto& start : facts.giveawayStarts) {
        const Zan_MoneyEventEnergy* window =
            Zan_MoneyEevntManager::getInstance()->getEventEnergyByIndex(index++);
        // A start time of 0 leaves the value that AwayFacts came with, so its defaults hold for
        // windows that have no time set.
        if (window->startTime != 0) start = window->startTime;
    }
    facts.machineEnds = machineEnds();
    return facts;
}

namespace hooks {

void showToast(std::string_view text) {
    Zan_Message::showMessage(text);
}

// The connection's boxes and the replies' result boxes come in the middle of whatever the player does.
void showBox(std::string title, std::string text, std::string ok, std::function<void()> onOk) {
    Zan_Message::showConfirm({.title = std::move(title),
                              .text = std::move(text),
                              .ok = std::move(ok),
                              .onOk = std::move(onOk),
                              .holdsGuideBack = true});
}

void showWait(float seconds) {
    Zan_Message::showWait(seconds);
}

bool inMainScene() {
    return runningSceneHas(Tag::mainScene);
}

Ref<Scene> makeStartScene() {
    return Zan_SceneStart::scene();
}

Ref<Scene> makeLoginBackgroundScene() {
    return Zan_SceneLoginBackground::scene();
}

void showRegistration() {
    // Its own complaints are message boxes, which must show above it.
    constexpr int zOrder = ZOrder::message - 1;
    // With no running scene there is nothing to put the window on, and the call does nothing.
    if (Scene* scene = engine::runningScene())
        scene->addChild(make<Zan_SceneRegist>(Zan_SceneRegist::Mode::bindGuest), zOrder);
}

PlayerFacts playerFacts() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const Zan_ServerList& servers = *Zan_ServerList::getInstance();
    PlayerFacts facts{.userId = static_cast<int>(role.getUID()),
                      .serverId = servers.getNowServerID(),
                      .level = role.getLevel(),
                      .vipLevel = role.getVipLevel(),
                      .gold = static_cast<int>(role.getDiamonds()),
                      .underExamination = role.getIsUnderExamin(),
                      .roleName = role.getName(),
                      .serverName = servers.getNowServerName()};
    // Without a union both union fields keep the defaults of PlayerFacts, so leftover data in the
    // manager is not passed on.
    if (const Vey_FamilyInfo& ownUnion = Zan_UnionManager::getInstance()->getInfo(); ownUnion.isHasUnion) {
        facts.unionId = static_cast<int>(ownUnion.familyID);
        facts.unionName = ownUnion.name;
    }
    return facts;
}

// An unknown id gives no value, which the caller can tell apart from a price of 0. The cast makes
// a negative id a very large one: -1 is looked up as 4294967295.
std::optional<int> payPrice(int payId) {
    const PayTables& tables = Zan_RoleData::getInstance()->getPayTables();
    const auto* offer = findBy(tables.offers, &Zan_PayTemplete::id, static_cast<uint32_t>(payId));
    return offer ? std::optional(offer->price) : std::nullopt;
}

// Nothing was paid, so nothing is granted, and the player may try again.
void onStorePaymentEnded(StoreOutcome outcome) {
    NSDataExchange::g_bInCharge = false;
    Zan_Message::showMessage(outcome == StoreOutcome::cancelled ? "支付已取消"
                                                                : "支付没有完成，未扣除任何费用");
}

bool isPushNightMuted() {
    return Zan_RoleData::getInstance()->getisPushNightMute();
}

// Pointers and references taken from getInstance, such as the pay tables, must not be used after
// this.
void destroyPlayerState() {
    Zan_RoleData::destroyInstance();
}

void saveEventState() {
    Zan_EventManager::getInstance()->saveEvent();
}

bool serverListAllowsGuests() {
    return Zan_ServerList::getInstance()->getIsGuest();
}

void destroyServerList() {
    Zan_ServerList::destroyInstance();
}

void scheduleLocalNotifications() {
    Zan_PushMessageMananger::getInstance()->onPushMessage();
}

// The leading colons in the body are needed: without them the name would find this very function,
// which would then call itself without end.
void loadWeiboApps() {
    ::loadWeiboApps();
}

// The switch has no default, which lets a compiler warn when a new event is left without a case. A
// repeated share has a handler of its own, apart from that of a failed one.
void onWeiboEvent(WeiboEvent event) {
    WeiboManager& weibo = *WeiboManager::getInstance();
    switch (event) {
        case WeiboEvent::loginSuccess: return weibo.onLoginSuccess();
        case WeiboEvent::loginFail: return weibo.onLoginFail();
        case WeiboEvent::logOutSuccess: return weibo.onLogOutSuccess();
        case WeiboEvent::shareSuccess: return weibo.onShareSuccess();
        case WeiboEvent::shareFail: return weibo.onShareFail();
        case WeiboEvent::shareRepeated: return weibo.onShareFail2();
    }
}

void onWeChatShared() {
    Zan_WeChatManager::getInstance()->onSendSuccess();
}

WeiboApp weiboApp(WeiboService service) {
    return findWeiboApp(service);
}

}  // namespace hooks
