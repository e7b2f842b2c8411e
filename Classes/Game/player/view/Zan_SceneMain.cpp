/*
 * Builds the main scene and decides which screen it shows. A page holder at the bottom carries the
 * home page or another page, and a slot above it carries a feature's window; putInSlot fills the
 * slot and empties the page holder. Buttons go through enterLayer to replaceMainLayer or
 * replaceSubLayer, and the trail is told of the change and may answer with a way back of its own.
 * Hubs open between the two layers and close when the slot changes. A timer does the housekeeping
 * each second, and entering the scene opens the window that the role data has pending.
 */
#include "Game/player/view/Zan_SceneMain.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/player/view/Vey_LayerFightPowerChange.h"
#include "Game/player/view/Vey_LayerHome.h"
#include "Game/player/view/Zan_LayerRoleInfoHeader.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "Game/player/view/lineUpWindows.h"
#include "Game/player/view/settings/Zan_LayerSettingMain.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Memory.h"
#include "engine/render/Pictures.h"

namespace {

// Within the scene's layer.
constexpr int pageHolderTag = 121;
// The page holder lies at 0, so the shortcuts are over the page, a hub covers both, a feature's
// window covers the hub, and the two headers stay on top.
constexpr int shortcutsZOrder = 1;
constexpr int hubZOrder = 20;
constexpr int featureZOrder = 99;
constexpr int roleHeaderZOrder = 100;
constexpr int warningHeaderZOrder = 101;

Ref<Zan_LayerWindow> mainWindowOf(int type) {
    return Vey_FunctionManager::getInstance()->getFunctionMainWndByType(type);
}

/// The city is told once for the life of the process, across logins.
struct CityReport : Singleton<CityReport> {
    bool reported = false;
};

void reportCityOncePerProcess() {
    bool& reported = CityReport::getInstance()->reported;
    if (reported) return;
    std::string city = NSDataExchange::getLocationName();
    // An empty name leaves the flag down, so the next second's tick asks again.
    reported = !city.empty();
    if (reported) Zan_RoleData::getInstance()->cs_role_change_location(std::move(city));
}

}  // namespace

// Building

Ref<Scene> Zan_SceneMain::scene() {
    const auto scene = make<Scene>();
    // The bar must be in the scene before the main layer is made, because that constructor looks
    // it up by its tag in coverBars.
    scene->addChild(make<Vey_LayerCommand>(), ZOrder::commandBar, Tag::commandBar);
    scene->addChild(make<Zan_SceneMain>(*scene), 0, Tag::mainScene);
    return scene;
}

// The order matters. The page holder and the slot come before anything that fills them, both
// headers before coverBars, and the layout before the reward bar, whose holder it binds.
Zan_SceneMain::Zan_SceneMain(Scene& scene) {
    mainScene::prepare();
    pageHolder_ = addChild(make<Zan_LayerWindow>(), 0, pageHolderTag);
    setSubLayer(addChild(make<Zan_LayerWindow>(), featureZOrder));
    roleHeader_ = addChild(make<Zan_LayerRoleInfoHeader>(), roleHeaderZOrder);
    const auto warningHeader = make<Zan_LayerWarningHeader>();
    warningHeader_ = addChild(warningHeader, warningHeaderZOrder);
    coverBars(scene, *warningHeader);
    // Added directly, since there is no earlier window to replace and no header to adjust yet.
    pageHolder_->addChild(mainWindowOf(FunctionType::home));
    trail().onMainSceneBuilt(Vey_FunctionManager::screenOf(FunctionType::home));
    shortcuts_ = loadLayout("ccbfiles/gui_main_scene.ccbi");
    if (shortcuts_) shortcuts_->setZOrder(shortcutsZOrder);
    if (rewardBarHolder_) rewardBarHolder_->addChild(mainScene::rewardBar());
    timers().every("tickOfRecovery", 1, [this] { tickOfRecovery(); });
    sendInviteCode();
    addOverlays(scene);
}

// Gives barCover_ each bar with a function for its point on the screen, so that the point can be
// worked out afresh when a bar moves. In a window of 640 by 960 the role header's point is (320,
// 905). The functions for the other two hold references to their nodes, which must live as long as
// they are called.
void Zan_SceneMain::coverBars(Scene& scene, const Zan_LayerWarningHeader& warningHeader) {
    barCover_.add(*roleHeader_, [] {
        // The band at the top of the screen that the header takes, as the shields that leave it free count
        // it.
        constexpr float headerBand = 110;
        const Size window = engine::windowSize();
        return Point{window.width / 2, window.height - headerBand / 2};
    });
    barCover_.add(*warningHeader_,
                  [&warningHeader] { return warningHeader.getStrip().getWorldBounds().center(); });
    if (auto* bar = scene.getChildByTag<Vey_LayerCommand>(Tag::commandBar)) {
        Node& strip = bar->getCommandNode();
        barCover_.add(strip, [&strip] { return strip.getWorldBounds().center(); });
    }
}

void Zan_SceneMain::addOverlays(Scene& scene) {
    scene.addChild(mainScene::unionTechnology(), ZOrder::mainOverlay, Tag::unionTechnology);
    scene.addChild(make<Vey_LayerFightPowerChange>(), ZOrder::mainOverlay);
    scene.addChild(mainScene::hornBoard(), ZOrder::mainOverlay, Tag::hornBoard);
}

void Zan_SceneMain::bind(LayoutBinder& layout) {
    // Makes a handler that completes the guide's open step before the screen changes. It copies
    // main and sub, because it runs long after bind has returned. The events button below does
    // without that step.
    const auto guidedTo = [this](MainScreen main, int sub) {
        return [=, this] {
            completeOpenTutorialStep();
            enterLayer(main, sub);
        };
    };
    constexpr int eventsPage = 6;
    constexpr int equipmentPage = 22;
    constexpr int shopPage = 23;
    layout.button("onMainClicked", guidedTo(MainScreen::page, 0));
    layout.button("onShopClicked", guidedTo(MainScreen::shop, shopPage));
    layout.button("onRoleClicked", guidedTo(MainScreen::monsters, equipmentPage));
    layout.button("onOtherClicked", [this] { enterLayer(MainScreen::allEvents, eventsPage); });
    layout.button("onPVEClicked", &Zan_SceneMain::onPVEClicked);
    layout.member("nodeRewardBar", rewardBarHolder_);
    layout.button("onPVPClicked", &Zan_SceneMain::onPVPClicked);
}

// The two slots

// The shortcuts belong to the home page, and not to the pages and windows that cover it.
void Zan_SceneMain::tick(float seconds) {
    MainSceneLayer::tick(seconds);
    barCover_.follow();
    if (!shortcuts_) return;
    const auto& pages = pageHolder_->getChildren();
    const bool home = !pages.empty() && dynamic_cast<const Vey_LayerHome*>(pages.front().get());
    // They stay with the page under the pop-ups over it, which shade them and keep them from the finger as
    // they do the page. The party window lies over the whole scene.
    const Zan_LayerWindow* slot = getSubLayer();
    // The types must match exactly. An empty slot holds a plain Zan_LayerWindow, and features'
    // windows derive from that class, so a dynamic_cast would take them for empty too.
    const bool slotIsEmpty = !slot || typeid(*slot) == typeid(Zan_LayerWindow);
    shortcuts_->setVisible(slotIsEmpty && home && !runningSceneHas(Tag::partyWindow));
}

// True while nothing covers the page: the slot is null, or it is the plain placeholder with no
// children but the lent bars. onBackKey relies on this to leave the key alone on a page.
bool Zan_SceneMain::showsPage() const {
    const Zan_LayerWindow* window = getSubLayer();
    // A window may also be pushed over the empty slot, and the bars lent to it stand under that.
    return !window || (typeid(*window) == typeid(Zan_LayerWindow) &&
                       std::ranges::all_of(window->getChildren(), [this](const Ref<Node>& child) {
                           return barCover_.isBar(*child);
                       }));
}

void Zan_SceneMain::replaceSubLayer(Ref<Zan_LayerWindow> window, bool adjustsHeader) {
    if (!window) return;
    putInSlot(std::move(window), adjustsHeader);
    trail().onScreenChanged();
}

// The common way for windows and pages into the slot. It closes the hub, swaps the window, empties
// the page holder and then frees what the old screen held.
void Zan_SceneMain::putInSlot(Ref<Zan_LayerWindow> window, bool adjustsHeader) {
    // A drawer belongs to the screen that it was opened over, and would lie over the next one.
    onCloseCommander();
    if (Zan_LayerWindow* current = getSubLayer()) {
        current->replaceLayer(window, BackStack::drop);
    } else {
        // The last window popped itself off the slot.
        setSubLayer(window);
        addChild(window, featureZOrder);
    }
    // Pages go too, even when the new window is only a placeholder. A caller that wants a page
    // must therefore add it after this call.
    pageHolder_->removeAllChildren();
    // The files kept for the windows gone hold their pictures until they are dropped.
    engine::dropUnusedLayouts();
    // Comes after the layouts are dropped, since until then their pictures still count as used.
    engine::purgeUnusedPictures();
    engine::trimHeapSoon();
    // replaceMainLayer passes false, because its placeholder has no say about the header; it asks
    // the page instead.
    if (adjustsHeader) roleHeader_->setVisible(window->getShowRoleInfoPanel());
    Vey_RoleSoundSystem::getInstance()->playRoleSoundByNode(window);
}

void Zan_SceneMain::replaceMainLayer(Ref<Zan_LayerWindow> page) {
    // If the trail goes back by itself, that is the whole change and the page given here is not
    // shown.
    if (!page || trail().goBack()) return;
    // The page that leaves may bring the bar back as it goes.
    const std::optional<bool> barAsked = page->barAskedSinceBuilt();
    // An empty window clears the slot and the old page, which is why the new page is added only
    // afterwards.
    putInSlot(make<Zan_LayerWindow>(), false);
    roleHeader_->setVisible(page->getShowRoleInfoPanel());
    pageHolder_->addChild(page);
    if (barAsked) setCommandBarVisible(*barAsked);
    trail().onScreenChanged();
}

void Zan_SceneMain::goLayerHome() {
    // The trail's own way back comes first. Only without one is the slot emptied and the home
    // function opened.
    if (trail().goBack()) return;
    putInSlot(make<Zan_LayerWindow>(), false);
    onEnterLayerMap();
}

void Zan_SceneMain::onEnterLayerMap() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, this);
}

// Fixed screens

void Zan_SceneMain::updateLayerStatus(MainScreen main, int sub) {
    mainStatus_ = main;
    subStatus_ = sub;
    onCloseCommander();
}

void Zan_SceneMain::enterLayer(MainScreen main, int sub) {
    // Tells the trail what is coming before the screen changes, since the replacing methods below
    // consult it. The name holds both numbers, so the shop's page 23 gives one that ends in ".23".
    // The stored function asks for the running scene when it is called and does not keep this one,
    // which may be gone by then.
    trail().expect({format("screen %d.%d", static_cast<int>(main), sub),
                    [main, sub] {
                        if (Zan_SceneMain* scene = running()) scene->enterLayer(main, sub);
                    }},
                   main == MainScreen::page);
    updateLayerStatus(main, sub);
    switch (main) {
        case MainScreen::page: return replaceMainLayer(mainWindowOf(FunctionType::home));
        case MainScreen::campaign: return replaceSubLayer(mainScene::campaign(sub), true);
        case MainScreen::pvp: return replaceSubLayer(mainScene::pvp(sub), true);
        case MainScreen::monsters: return replaceSubLayer(lineUpPages(sub), true);
        case MainScreen::shop: return openShopOverPage();
        case MainScreen::allEvents: return replaceSubLayer(mainScene::allEvents(sub), true);
        case MainScreen::settings:
            replaceSubLayer(make<Zan_LayerSettingMain>(), true);
            return setCommandBarVisible(false);  // They fill the screen. The home page brings the bar back.
    }
    // Each case above returns, so only a value without a case gets here.
    logInfo("{}", format("enter layer failed. maintype:%d, subtype:%d", static_cast<int>(main), sub));
}

// Changes only the window in the slot. Unlike putInSlot it leaves the page holder filled, so the
// page stays beneath the shop, and it does not touch the role header.
void Zan_SceneMain::openShopOverPage() {
    if (Zan_LayerWindow* current = getSubLayer())
        current->replaceLayer(mainWindowOf(FunctionType::shop), BackStack::drop);
    trail().onScreenChanged();
}

template <class Hub>
void Zan_SceneMain::toggleHub() {
    const Vey_FunctionPveMain* open = hub_;
    // Compares exact types, because hub_ can point to either kind of hub. Pressing the button of
    // the open hub closes it, and pressing the other one swaps them.
    if (!open || typeid(*open) != typeid(Hub)) {
        Hub* hub = addChild(make<Hub>(), hubZOrder);
        hub->onOpen();
        // hub_ still points to the old hub here, so that is the one closed. If the new hub were
        // stored first, it would be closed at once.
        onCloseCommander();
        hub_ = hub;
    } else {
        onCloseCommander();
    }
}

void Zan_SceneMain::onPVEClicked() {
    completeOpenTutorialStep();
    toggleHub<Vey_FunctionPveMain>();
}

void Zan_SceneMain::onPVPClicked() {
    toggleHub<Vey_FunctionPvpMain>();
}

bool Zan_SceneMain::onBackKey() {
    // On a page, or while a guide is open, the key is not used up here. Otherwise it leads home.
    if (showsPage() || Zan_TutorialManager::getInstance()->getIsOpen()) return false;
    goLayerHome();
    return true;
}

// Does nothing when no hub is open. Clearing the pointer lets the next press of either button open
// a new one.
void Zan_SceneMain::onCloseCommander() {
    if (hub_) hub_->onClose();
    hub_ = nullptr;
}

// Entering and leaving

void Zan_SceneMain::onEnter() {
    MainSceneLayer::onEnter();
    if (mainScene::onEnter(Zan_TutorialManager::getInstance()->getIsOpen()))
        timers().once("ShowDiscountLayer", 0, [] { mainScene::offerDiscount(); });

    Zan_RoleData* role = Zan_RoleData::getInstance();
    const kSceneTipLayerType pending = role->getWillShowLayer();
    // Cleared before the window opens, so that the next entry does not open it again, and so that
    // a window asked for during the opening is not wiped out.
    role->setWillShowLayer(kSceneTipLayerType::none);
    openPendingWindow(pending);
    Zan_SDKManager::getInstance()->setIsShowFloatButton(true);
}

void Zan_SceneMain::onExit() {
    MainSceneLayer::onExit();
    Zan_SDKManager::getInstance()->setIsShowFloatButton(false);
}

// With nothing pending the command bar is left as it is. The other cases show it.
void Zan_SceneMain::openPendingWindow(kSceneTipLayerType pending) {
    Vey_FunctionManager* functions = Vey_FunctionManager::getInstance();
    using enum kSceneTipLayerType;
    switch (pending) {
        case none: return;
        case summonMonster:
        case summonItem: functions->goFunction(FunctionType::shop); break;
        case monsters: functions->goFunction(FunctionType::monsterList); break;
        case powerUp: functions->goFunction(FunctionType::lineUp, this); break;
        case adventure: functions->goFunction(FunctionType::adventure); break;
        case equipment: functions->goFunction(FunctionType::equipmentList); break;
        case mainPage: replaceMainLayer(mainWindowOf(FunctionType::home)); break;
        case shop:
            // The summoning window has the last word on the bar.
            setCommandBarVisible(true);
            functions->goFunction(FunctionType::summonShop);
            return;
    }
    // After the window has opened, so this overrides what the window asked of the bar while
    // opening.
    setCommandBarVisible(true);
}

void Zan_SceneMain::tickOfRecovery() {
    mainScene::everySecond();
    renewItemLimitsDaily();
    reportCityOncePerProcess();
}

// Replies

void Zan_SceneMain::sendInviteCode() {
    const std::string code = Zan_ServerList::getInstance()->getInviteCode();
    if (code.empty()) return;
    // Taken out before it is sent, so that a main scene built later does not send it again. The
    // timer works with its own copy.
    Zan_ServerList::getInstance()->setInviteCode({});
    constexpr float waitSeconds = 20;
    // Listens before the request goes out, so the answer cannot come unheard.
    listen(&Zan_SceneMain::sc_invite_input_code);
    // The wait box goes on the running scene, which this is not yet.
    timers().once("sendInviteCode", 0, [code] {
        Zan_Message::showWait(waitSeconds);
        send(InviteInputCode{code});
    });
}

void Zan_SceneMain::sc_invite_input_code(const InviteInputCodeResult& reply) {
    // Takes down the wait box. It must come before the messages below, which it would otherwise
    // remove as well.
    Zan_Message::removeALLMessage();
    if (!reply.accepted()) return Zan_Message::showMessage("邀请码不正确。设置中邀请有礼可重新输入！");
    Zan_Message::showMessage("邀请码验证成功");
    // Noted only for an accepted code, together with the inviter's name.
    Zan_RoleData::getInstance()->setisInputInviteCode(true);
    Zan_RoleData::getInstance()->setInviterName(reply.inviterName);
}

void Zan_SceneMain::regestRaceInfo() {
    onArrival({raceInfoReplyId}, [this] {
        // One request opens one window: listening ends with the first reply.
        stopListening(raceInfoReplyId);
        openRaceWindow();
    });
}

// Needs no scene object, so the world hub opens the race through it too. Messages still up are
// cleared first.
void Zan_SceneMain::openRaceWindow() {
    Zan_Message::removeALLMessage();
    mainScene::openRaceWindow();
}
