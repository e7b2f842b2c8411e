/*
 * Builds the home page from two tables, one of entrances placed on layout nodes and one of plain
 * buttons with the way each opens its feature. The constructor loads the layout, draws once,
 * places the entrances and then subscribes to news. Some news redraws the whole page, some marks a
 * single button dirty and some runs a feature's own reaction. What the page shows about other
 * features, such as marks, golden egg and opening levels, it asks of homePage, so it keeps little
 * state of its own.
 */
#include "Game/player/view/Vey_LayerHome.h"

#include "Common/text/Format.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

// Drives both bind, which fills anchors_ by type, and initFunctions, which puts the entrances
// there. A type that homePage::buttonNews names needs a row here, because its handler dereferences
// the anchor of that type.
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

// Looks only at the first child. Null when the anchor is empty, as for an entrance that isn't
// shown, or when that child isn't a window.
Zan_LayerWindow* widgetOn(const Node& anchor) {
    const auto& children = anchor.getChildren();
    return children.empty() ? nullptr : dynamic_cast<Zan_LayerWindow*>(children.front().get());
}

void updateNode(const Node& anchor) {
    if (Zan_LayerWindow* widget = widgetOn(anchor)) widget->dirty();
}

// The level gate comes first: a player it turns down neither opens the hub nor sends the page
// change notice.
void onActiveClick() {
    if (!passFunctionLevelGate(FunctionType::activityHub)) return;
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::activityHub);
    engine::notify(pageChangeNotification, std::to_string(FunctionType::activityHub));
}

using Entrance = NSGameFunction::CCFunctionInterface;

/// How a button of the page opens its feature.
enum class Opens {
    /// As the feature's entrance does for any button of it.
    entrance,
    /// The entrance's window in the sub-layer slot, or as the page, as a screen of the page's own that the
    /// player can come back to, whatever the entrance's level gate.
    window,
    page,
    /// Through `homePage::open` of the features, which ask for something first (a sign-up, the player's
    /// state, a wait box) or open a window that no entrance has.
    feature,
};

struct HomeButton {
    const char* tap;
    int type;
    Opens opens;
    /// The screen's name, for `window` and `page`.
    const char* screen = "";
};

// A tap name must match the one in the layout. Rows that open as `window` or `page` also need a
// screen name, as openEntranceWindow passes it on.
constexpr HomeButton buttons[] = {
    {"onEnchantClick", FunctionType::enchant, Opens::entrance},
    {"onEmailClick", FunctionType::mail, Opens::window, "mail"},
    {"onOpenPackageClicked", FunctionType::friends, Opens::page, "friends"},
    {"onKarosClick", FunctionType::karos, Opens::feature},
    {"onDragonClick", FunctionType::dragon, Opens::feature},
    {"onGalacticaClick", FunctionType::galactica, Opens::feature},
    {"onMagicBookClick", FunctionType::magicBook, Opens::feature},
    {"onBountyClick", FunctionType::bounty, Opens::feature},
    {"onDoubleBattleClick", FunctionType::doubleBattle, Opens::feature},
    {"onGoldenEggClick", FunctionType::goldenEgg, Opens::feature},
    {"onExchangeClick", FunctionType::exchange, Opens::feature},
};

void openEntranceWindow(const HomeButton& button) {
    // The callback copies the two values it needs and fetches the window each time it runs, not at
    // the tap, so running it again doesn't rely on an earlier window.
    MainSceneLayer::openScreen(button.screen, [type = button.type, page = button.opens == Opens::page] {
        const Ref<Zan_LayerWindow> window =
            Vey_FunctionManager::getInstance()->getFunctionMainWndByType(type);
        // With no window to show, the present page or sub-layer stays as it is.
        if (!window) return;
        if (page) {
            Entrance::replaceMainSceneLayer(window);
        } else {
            Entrance::replaceMainSceneSubLayer(window);
        }
    });
}

void onButton(const HomeButton& button) {
    switch (button.opens) {
        case Opens::entrance: Vey_FunctionManager::getInstance()->goFunction(button.type); return;
        case Opens::window:
        case Opens::page: return openEntranceWindow(button);
        case Opens::feature: homePage::open(button.type); return;
    }
}

}  // namespace

Vey_LayerHome::Vey_LayerHome() {
    showRoleInfoPanel_ = true;
    setCommandBarVisible(true);
    // Has to precede the first redraw and initFunctions, which both use the nodes that bind fills
    // in.
    loadLayout("ccbfiles/gui_main_index0.ccbi");
    redrawIfDirty();  // Ahead of the buttons, which a redraw would rob of their first marks.
    initFunctions();
    redrawOn({RoleUpdateLevel::id});
    for (const MessageId id : homePage::news()) redrawOn({id});
    // Only the one button is marked dirty, which spares a redraw of the whole page.
    for (const auto [id, type] : homePage::buttonNews())
        onArrival({id}, [this, type] { updateNode(*anchors_[type]); });
    for (const auto [id, react] : homePage::reactions()) onArrival({id}, react);
    // The header beside it shows the same number, and follows these.
    onArrival({monsterRecordReply(), GerRefreshPower::id, SpecialFightPowerUpdate::id},
              [this] { fightPower_->setText(shown::count(Zan_TeamData::getInstance()->getFightPower())); });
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
    // Capturing the row by reference holds because the table is a constant that lives as long as
    // the program.
    for (const HomeButton& button : buttons) layout.button(button.tap, [&button] { onButton(button); });
}

void Vey_LayerHome::initFunctions() {
    for (const auto& [member, type] : entrances) placeEntrance(type, *anchors_[type]);
    union_->addChild(homePage::unionButton());
    // The party entry has no anchor: it is added to the page itself, and only when its entrance is
    // shown.
    if (auto* party = shownEntrance(FunctionType::party)) addChild(party->createEntryDialog());
    const Ref<Zan_LayerWindow> chatButton = homePage::chatButton();
    addCentered(*chat_, chatButton);
    chatButton->setTag(chatButtonTag);
    const Ref<Zan_LayerWindow> discountButton = homePage::discountButton();
    addCentered(*discount_, discountButton);
    // onEnter and onExit find the button again by this tag, so it has to be set here.
    discountButton->setTag(discountButtonTag);
    discountButton->setZOrder(discountButtonZOrder);
    showBounty(homePage::marks().bountyKind);
}

// Works because initFunctions adds the union button to this node; a child standing before it would
// be taken instead.
Node* Vey_LayerHome::getWarEntry() const {
    return widgetOn(*union_);
}

void Vey_LayerHome::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    // Reported after the base class has entered, with the discount button handed over so that
    // homePage can reach it. onExit reports the opposite with the same button.
    homePage::onShown(true, discount_->getChildByTag<Zan_LayerWindow>(discountButtonTag));
}

void Vey_LayerHome::onExit() {
    Vey_FunctionMainWnd::onExit();
    homePage::onShown(false, discount_->getChildByTag<Zan_LayerWindow>(discountButtonTag));
}

// Passes the redraw on to the widget on each anchor, then sets the page's own labels and marks.
// The marks are taken once, so that all the nodes set from them agree.
void Vey_LayerHome::onResetWnd() {
    for (const auto& [type, anchor] : anchors_) updateNode(*anchor);
    fightPower_->setText(shown::count(Zan_TeamData::getInstance()->getFightPower()));
    const homePage::Marks marks = homePage::marks();
    friendMark_->setVisible(marks.energyFromFriends);
    // The text and the mark share one condition, so exactly one of the two shows.
    friendText_->setVisible(!marks.energyFromFriends);
    mailMark_->setVisible(marks.unreadMail);
    goldenEgg_->setVisible(marks.goldenEgg);
    showLocks();
}

void Vey_LayerHome::tick(float seconds) {
    Vey_FunctionMainWnd::tick(seconds);
    // The golden egg's phase ends at its end time, though the server may say nothing then.
    if (goldenEgg_->isVisible() && !homePage::goldenEggShown()) dirty();
}

void Vey_LayerHome::showLocks() {
    const int level = Zan_RoleData::getInstance()->getLevel();
    const auto lock = [level](Node& padlock, int type) {
        // The padlock goes at the opening level itself: for a feature that opens at 30 it shows at
        // 29 and is gone at 30.
        padlock.setVisible(level < homePage::openingLevel(type));
    };
    lock(*locks_.book, FunctionType::magicBook);
    lock(*locks_.enchant, FunctionType::enchant);
    lock(*locks_.doubleBattle, FunctionType::doubleBattle);
    lock(*locks_.bounty, FunctionType::bounty);
    lock(*locks_.karos, FunctionType::karos);
    lock(*locks_.dragon, FunctionType::dragon);
    lock(*locks_.galactica, FunctionType::galactica);
}

// Kinds count from 1, so kind 2 shows bountyMarks_[1] and hides the others, while kind 0 matches
// no mark and hides them all.
void Vey_LayerHome::showBounty(int kind) {
    // The count must advance for every mark, matched or not, and so it sits inside the comparison.
    for (int marked = 1; const Member<Node>& mark : bountyMarks_) mark->setVisible(marked++ == kind);
}
