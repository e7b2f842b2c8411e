/*
 * Joins the player's pages to the features behind them. A press on the home page goes through
 * homePage::open, which runs an opener from its table or else falls back on the feature's
 * entrance. Some openers only send a request and leave the window to the code that hears the
 * reply. The news lists name the messages after which the marks are worth working out again, and
 * the marks are read fresh from the managers at each call. The remaining functions make a
 * feature's window or pass a value on, and the only data kept here are constant tables.
 */
#include "Game/player/FeatureHooks.h"
#include "Game/player/FeatureWindows.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/events/view/rewards/Vey_RewardBar.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"
#include "Game/homeland/data/HomeMessages.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/worldFeatures.h"
#include "Game/pve/data/BossMessages.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/data/Zan_ChapterManager.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/Zan_LayerMainCampaign.h"
#include "Game/pve/view/campaign/Vey_LayerStoryPlayer.h"
#include "Game/pvp/compare/data/showTeamCompare.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/Zan_Layerkingrule.h"
#include "Game/pvp/view/arena/ArenaWindows.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/data/discountToOffer.h"
#include "Game/shop/view/Vey_LayerCommonShop.h"
#include "Game/shop/view/Vey_ShopPoints.h"
#include "Game/shop/view/discount/Vey_LayerLimitDiscountBtn.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "Game/shop/view/explorer/Zan_NodeItemShop.h"
#include "Game/shop/view/union/Vey_UnionShop.h"
#include "Game/social/data/MailMessages.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/board/Zan_LayerChatBoard.h"
#include "Game/social/view/chat/Zan_LayerChatMain.h"
#include "Game/social/view/friends/FriendRows.h"
#include "Game/social/view/horn/Zan_LayerHornNoticeBorad.h"
#include "Game/social/view/invite/Zan_LayerInviteHelp.h"
#include "Game/social/view/mail/Zan_MailList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_GlobelAchievementMsgQueue.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/UnionEntry.h"
#include "Game/union/view/technology/Zan_LayerUnionTechnologyAnimation.h"
#include "engine/core/Clock.h"

namespace playerData {

// The returned pointer is dropped because the call is made for the instance itself: it has to
// exist before it can hear a reply.
void prepareListeners() {
    Zan_GroupData::getInstance();
}

// Without a world king entrance both numbers are dropped, and nothing is kept for an entrance that
// comes later.
void onWorldKingTimes(int left, int restored) {
    if (auto* king = findEntrance<Vey_WorldKingInterface>()) king->setTimesFromRole(left, restored);
}

std::span<const Reaction> featureReplies() {
    // The array must be static, because the returned span only points at it and would dangle if
    // the rows ended with the call.
    static constexpr Reaction replies[] = {
        {ActivityRebateChanged::id, [] { Zan_GiftMoneyManager::getInstance()->onRebateChanged(); }},
    };
    return replies;
}

void onUnionRenamed(const std::string& name) {
    Zan_UnionManager::getInstance()->setUnionName(name);
}

void showOtherTeam(const Zan_DataTeamCompare& team, bool team3v3) {
    showTeamCompare(team, team3v3);
}

// Falls back step by step. With chapter "A" and dungeon "B" the name is "A-B"; if the chapter has
// no dungeon list, or the list lacks this id, it is "A" alone; an unknown chapter gives an empty
// string.
std::string campaignPlaceName(uint16_t chapterId, uint16_t dungeonId) {
    Zan_ChapterManager& campaign = *Zan_ChapterManager::getInstance();
    const Zan_ChapterData* chapter = campaign.getChapterDataByID(chapterId);
    if (!chapter) return {};
    const auto* dungeons = campaign.getDungeonArrayByChapterID(chapterId);
    const Zan_DungeonData* dungeon = dungeons ? findBy(*dungeons, &Zan_DungeonData::id, dungeonId) : nullptr;
    return dungeon ? format("%s-%s", chapter->name, dungeon->name) : chapter->name;
}

}  // namespace playerData

Ref<Zan_LayerWindow> inviteHelpWindow() {
    return make<Zan_LayerInviteHelp>();
}

namespace homePage {
namespace {

using Entrance = NSGameFunction::CCFunctionInterface;

// The raids' managers open their windows when the replies come.

void openKaros() {
    // When the check refuses, no request goes out, so no reply comes that could open the window.
    // The dragon and galactica openers work the same way.
    if (!passRestriction(FunctionType::karos, {"20000389"})) return;
    Vey_KarosManager::getInstance()->askForSignUp();
    Vey_KarosManager::getInstance()->cs_carlos_war_base_info();
}

void openDragon() {
    if (!passRestriction(FunctionType::dragon, {"50000109"})) return;
    Vey_DragonManager::getInstance()->askForSignUp();
    Vey_DragonManager::getInstance()->cs_carlos_relic_info();
    Vey_DragonManager::getInstance()->cs_carlos_relic_war_base_info();
}

void openGalactica() {
    constexpr float waitSeconds = 20;
    if (!passRestriction(FunctionType::galactica, {"20000518"})) return;
    // The wait goes up only after the check has passed, since a refusal sends nothing to wait for.
    Zan_Message::showWait(waitSeconds);
    Vey_GalacticaManager::getInstance()->askForSignUp();
    Vey_GalacticaManager::getInstance()->cs_galatica_info();
    Vey_GalacticaManager::getInstance()->cs_galatica_war_base_info();
}

/// The bounty's window opens when the player's state is in.
void openBounty() {
    if (passRestriction(FunctionType::bounty, {"21000006"}))
        Vey_BountyManager::getInstance()->openWhenKnown();
}

void openDoubleBattle() {
    if (passRestriction(FunctionType::doubleBattle, {"21000009"}))
        Vey_DoubleBattleManager::getInstance()->enterHub();
}

void openGoldenEgg() {
    // This is only the first half of opening the golden egg. The second is the
    // GoldenEggRoleInfoReply row in reactionRows, which takes this wait away and shows the window.
    Zan_Message::showWait();
    Vey_GoldenEggInterface::getInstance()->cs_goldenegg_roleinfo();
}

void openMagicBook() {
    // The limit comes from the book's own manager and not from the restriction tables.
    // openingLevel makes the same exception for this type, so the two have to change together.
    if (passLevel(Vey_MagicBookManager::getInstance()->getLevelLimit(), {"20000389"}))
        Vey_LayerMagicBook::open();
}

/// The exchange has no entrance: its window goes into the sub-layer slot.
void openExchange() {
    // The window is made inside the callback, so it does not exist until openScreen runs it.
    MainSceneLayer::openScreen(
        "exchange", [] { Entrance::replaceMainSceneSubLayer(make<Vey_LayerExchangeEquipMain>()); });
}

// One special button of the home page. open takes the first row whose type matches, so a second
// row for the same type would never run. The pointer takes no arguments, so an opener has to fetch
// what it needs from the singletons.
struct Opener {
    int type;
    void (*open)();
};

/// The buttons of the page that ask their feature for something first, or open a window that no entrance
/// has.
constexpr Opener openers[] = {
    {FunctionType::karos, openKaros},
    {FunctionType::dragon, openDragon},
    {FunctionType::galactica, openGalactica},
    {FunctionType::bounty, openBounty},
    {FunctionType::doubleBattle, openDoubleBattle},
    {FunctionType::goldenEgg, openGoldenEgg},
    {FunctionType::magicBook, openMagicBook},
    {FunctionType::exchange, openExchange},
};

constexpr MessageId newsIds[] = {MailUnreadNumReply::id, GoldenEggOpenReply::id};

// Unlike newsIds, each of these messages is tied to the button of one feature.
constexpr ButtonNews buttonNewsIds[] = {{HomeCirrusInfoReply::id, FunctionType::homeland}};

// Finishes what openGoldenEgg began. The row does not look at who asked, so sending the role info
// request amounts to opening the window while these reactions are in use. All messages are cleared
// first, which takes the wait away before the window is put in its slot.
constexpr Reaction reactionRows[] = {
    {GoldenEggRoleInfoReply::id,
     [] {
         Zan_Message::removeALLMessage();
         Entrance::replaceMainSceneSubLayer(Vey_LayerMainGoldenEgg::create());
     }},
};

}  // namespace

// Looks in three places, the most specific first: the book's own manager, then a restriction row
// for the type, then the general limit. If a restriction row says 30 and the general limit says
// 20, the answer is 30.
int openingLevel(int type) {
    if (type == FunctionType::magicBook) return Vey_MagicBookManager::getInstance()->getLevelLimit();
    const Vey_FunctionConfigure* table = Vey_FunctionConfigure::getInstance();
    if (const auto* row = table->queryActivatRestrictItemByType(type)) return row->restrictRoleLevel;
    return table->getFunctionLimitLevel(type);
}

// For a type in the openers table the result is true even if the opener's own check refused and no
// window came, so it means that the press was dealt with and not that something opened. For other
// types it is the answer of goFunction.
bool open(int type) {
    const auto opener = std::ranges::find(openers, type, &Opener::type);
    if (opener == std::end(openers)) return Vey_FunctionManager::getInstance()->goFunction(type);
    opener->open();
    return true;
}

std::span<const MessageId> news() {
    return newsIds;
}

std::span<const ButtonNews> buttonNews() {
    return buttonNewsIds;
}

std::span<const Reaction> reactions() {
    return reactionRows;
}

// The designators have to stay in the order in which Marks declares its fields, or this does not
// compile.
Marks marks() {
    return {.energyFromFriends = Zan_FriendManager::getInstance()->canCollectEnergy(),
            .unreadMail = Zan_MailData::getInstance()->hasUnreadMail(),
            .goldenEgg = goldenEggShown(),
            .bountyKind = Vey_BountyManager::getInstance()->getType()};
}

bool goldenEggShown() {
    return Vey_GoldenEggInterface::getInstance()->allowShow();
}

Ref<Zan_LayerWindow> unionButton() {
    return make<Zan_NodeUinionEntry>();
}

Ref<Zan_LayerWindow> chatButton() {
    return make<Zan_LayerChatMain>();
}

Ref<Zan_LayerWindow> discountButton() {
    return make<Vey_LayerLimitDiscountBtn>();
}

// Called both when the page appears and when it goes. discountButton may be null; a window of
// another class is treated like null, because the cast then fails.
void onShown(bool shown, Zan_LayerWindow* discountButton) {
    // Asked anew at each showing and not on leaving.
    if (shown) Vey_HomeLandManager::getInstance()->cs_home_cirrus_info();
    Vey_DiscountManager* discounts = Vey_DiscountManager::getInstance();
    // Recorded before the button is looked at, so the manager learns whether the page is shown
    // even when there is no button.
    discounts->setIsOnHomePage(shown);
    auto* button = dynamic_cast<Vey_LayerLimitDiscountBtn*>(discountButton);
    if (!button) return;
    button->updatetime();
    // Only with an end time of exactly 1 does the button follow the page. With other values its
    // visibility stays as updatetime left it.
    if (discounts->getEndTime() == 1) button->setVisible(shown);
}

}  // namespace homePage

namespace worldHub {
namespace {

// One reward is enough, but it must match in both kind and state: a claimable reward of another
// kind does not count, nor does a title reward in another state.
bool isTitleRewardDue() {
    return std::ranges::any_of(
        ItemManager::getInstance()->getRewardStates(), [](const DailyRewardValue& reward) {
            return reward.type == DailyRewardKind::title && reward.isGet == DailyRewardState::claimable;
        });
}

// These messages announce changes in what hasNews reads, such as the level, the energy or the
// attack times. A new condition there needs its message here too, or the mark goes stale until
// something else refreshes it.
constexpr MessageId newsIds[] = {RoleUpdateLevel::id,
                                 RoleUpdateEnergy::id,
                                 RoleUpdatePvpTimes::id,
                                 StoneInfoReply::id,
                                 PlunderBuyAttackTimeResult::id,
                                 PlunderAttackTimesUpdate::id,
                                 DailyDrawResult::id,
                                 BossOnlinePush::id,
                                 TeamPkNewStatusReply::id};

}  // namespace

// Answers true at the first feature with something to do. Each check puts the level or unlock test
// first, so a feature the player has not reached cannot light the mark. At level 30 with the pvp
// level at 25 and two pvp tries left, the third check answers true unless a boss did so before.
bool hasNews() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    const Zan_EventManager* bosses = Zan_EventManager::getInstance();
    const UnlockLevels& unlock = role->getUnlockLevels();
    const int level = role->getLevel();
    if (level >= unlock.hulao && bosses->getIsHulaoOnLine()) return true;
    if (level >= unlock.nanM && bosses->getIsNanMOnLine()) return true;
    if (level >= unlock.pvp && (role->getPVPTimes() != 0 || isTitleRewardDue())) return true;
    if (hasReached(FunctionType::stoneWar) && Vey_StoneWarData::getInstance()->getRestAttackTimes() != 0)
        return true;
    // An open match counts only while the player has energy left. The entrance is used without a
    // null check, so insertEntrances must have run before.
    return hasReached(FunctionType::match3v3) && findEntrance<Vey_3v3MatchInterface>()->isOpen() &&
           role->getEnergy() != 0;
}

std::span<const MessageId> news() {
    return newsIds;
}

}  // namespace worldHub

namespace mainScene {

// Made for its side effect, like playerData::prepareListeners: the event manager exists from here
// on.
void prepare() {
    Zan_EventManager::getInstance();
}

Ref<Zan_LayerWindow> campaign(int sub) {
    return make<Zan_LayerMainCampaign>(sub);
}

Ref<Zan_LayerWindow> pvp(int sub) {
    return make<Zan_LayerPVP>(sub);
}

Ref<Zan_LayerWindow> allEvents(int sub) {
    return make<Zan_LayerAllEvent>(sub);
}

Ref<Node> rewardBar() {
    return make<Vey_RewardBar>();
}

Ref<Node> unionTechnology() {
    return make<Zan_LayerUnionTechnologyAnimation>();
}

Ref<Node> hornBoard() {
    return make<Zan_LayerHornNoticeBorad>();
}

// Tells the caller whether a discount may be offered on this entry. The offer is marked as shown
// even if the guide held it back, so it is not made up for: an entry with the guide open gives
// false, and so does the next one without it, as long as the mark stands.
bool onEnter(bool guideOpen) {
    Vey_DiscountManager* discounts = Vey_DiscountManager::getInstance();
    // Must be read before the next line sets the mark, or the result would always be false.
    const bool offers = !guideOpen && !discounts->getDiscountLayerShowed();
    discounts->setDiscountLayerShowed(true);
    if (auto* tasks = findEntrance<Vey_TaskSystemInterface>()) {
        tasks->playAchievementMsg();
        Vey_GlobelAchievementMsgQueue::onEnter();
    }
    return offers;
}

void offerDiscount() {
    const uint32_t roleId = Zan_RoleData::getInstance()->getUID();
    // A null offer means that nothing suits this role at this time, and no window opens.
    if (const p_activity_unit* offer =
            discountToOffer(*Vey_DiscountManager::getInstance(), roleId, serverTime()))
        openDiscountWindow(*offer);
}

// Asks for the sign-in state again once the local day has changed. If the last request fell on day
// 41 of the year and the server's time is on day 42, a request goes out. lastRequestTime is not
// written here, so the request or its reply has to move it to today, or another request would
// follow at the next call.
void everySecond() {
    Zan_MoneyEevntManager* events = Zan_MoneyEevntManager::getInstance();
    const auto day = [](int64_t time) { return engine::localTime(time).tm_yday; };
    if (day(events->getSignEmperor().lastRequestTime) != day(serverTime()))
        events->cs_activity_sign_emperor_info();
}

void openRaceWindow() {
    // Relies on the race's entrance being there, so this may run only after insertEntrances.
    findEntrance<Vey_PerfectRaceInterface>()->goNormalLayer();
}

}  // namespace mainScene

Ref<Zan_LayerWindow> unionShopWindow() {
    return make<Vey_UnionShop>();
}

Ref<Zan_LayerWindow> kingRuleWindow() {
    return make<Zan_Layerkingrule>();
}

Ref<Zan_LayerWindow> pedlarWindow() {
    return make<Zan_NodeItemShop>([](Zan_NodeItemShop& stall) {
        // The ancestor has to be found before the stall is removed, because removal cuts the link
        // to the parent that the search climbs. Outside a campaign window the stall stays where it
        // is.
        auto* campaign = stall.findAncestor<Zan_LayerMainCampaign>();
        if (!campaign) return;
        stall.removeFromParent();
        campaign->dirty();
    });
}

// Returns null when there is no such story or it has no plots. onOver is then dropped without
// being called, so the caller has to carry on by itself.
Ref<Zan_LayerWindow> storyWindow(int storyId, int moment, std::function<void()> onOver) {
    const Vey_SynopsisItem* story = Vey_SynopsisConfig::getInstance()->querySynopsisItem(storyId, moment);
    if (!story || story->plots.empty()) return nullptr;
    const Ref<Vey_LayerStoryPlayer> player = make<Vey_LayerStoryPlayer>(story->plots);
    player->setTarget(std::move(onOver));
    return player;
}

Ref<Zan_LayerWindow> playerBoard(std::string_view roleName, int32_t roleID, bool unionInvitation) {
    const Ref<Zan_LayerChatBoard> board = Zan_LayerChatBoard::create(roleName, roleID);
    // The flag can only switch the button off; with true the board stays as create made it.
    if (!unionInvitation) board->setUnionButtonEnable(false);
    return board;
}

Ref<Zan_LayerWindow> unionChatButton() {
    return make<Zan_LayerChatMain>(ChatChannel::guild);
}

namespace {

// Shared by both kinds of invitation row, friends and union members. A null row is passed through
// as null, so callers must be ready for one.
Ref<Node> asPartyInviteRow(Ref<Vey_NodeFriendInvite> row) {
    if (row) row->setMode(Vey_NodeFriendInvite::add);
    return row;
}

}  // namespace

Ref<Node> partyInviteRow(const Zan_DataFriend* person) {
    return asPartyInviteRow(Vey_NodeFriendInvite::create(person, true));
}

Ref<Node> partyInviteRow(const Vey_FamilyMember* member) {
    return asPartyInviteRow(Vey_NodeFriendInvite::createFamilyMember(member));
}

Size partyInviteRowSize() {
    return Vey_NodeFriendInvite::getUISize();
}

// Reuses the mail list, fixed to its table of battle mails and scrolled within the given size.
Ref<Node> battleReportList(Size size) {
    const Ref<Zan_MailList> list = make<Zan_MailList>();
    list->setScrollSize(size);
    list->setCurrentTable(kmMailsTableBattle);
    return list;
}

Ref<Zan_LayerWindow> pvpShopWindow() {
    return make<Vey_LayerCommonShop>();
}

Ref<Zan_LayerWindow> honorShopWindow() {
    return make<Vey_LayerHonorShop>();
}

// Runs the shop's own click handler, so the window starts as if the player had already pressed the
// gold shop button.
Ref<Zan_LayerWindow> diamondGoodsWindow() {
    auto shop = make<Vey_ShopPoints>();
    shop->onGoldShopClicked();
    return shop;
}
