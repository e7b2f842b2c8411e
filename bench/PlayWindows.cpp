// Opens the windows of the campaign, of rewards and of fights and their ends.
#include "Common/GameHooks.h"
#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/results/Vey_LayerKarosFightResult.h"
#include "Game/battle/view/results/Zan_LayerResultHuLao.h"
#include "Game/battle/view/results/Zan_LayerResultRepLay.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/Vey_LayerLevelUpEffect.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/openBountyWindow.h"
#include "Game/pve/view/adventure/ExploreResultWindows.h"
#include "Game/pve/view/bosses/Zan_NodeHuLaoPreReport.h"
#include "Game/pve/view/campaign/Vey_LayerAbsolvedTeam.h"
#include "Game/pve/view/campaign/Vey_LayerDoungenDetail.h"
#include "Game/pve/view/campaign/Vey_LayerStoryPlayer.h"
#include "Game/pve/view/campaign/Zan_LayerResultPve.h"
#include "Game/pve/view/campaign/Zan_LayerSweep.h"
#include "Game/pve/view/huarong/Zan_LayerHuarongReward.h"
#include "Game/pve/view/huarong/Zan_LayerResultHuaRong.h"
#include "Game/pvp/compare/data/showTeamCompare.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/finals/view/FinalsLists.h"
#include "Game/pvp/finals/view/Vey_LastAlienWar.h"
#include "Game/pvp/finals/view/Vey_LayerLastAlienGuess.h"
#include "Game/pvp/view/arena/ArenaWindows.h"
#include "Game/pvp/view/arena/Zan_LayerResultPVPRanking.h"
#include "Game/pvp/view/doublebattle/DoubleBattleResults.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleCity.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleBattleRankList.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleMatch.h"
#include "Game/pvp/view/match3v3/Vey_3v3MatchMain.h"
#include "Game/pvp/view/match3v3/Vey_Layer3v3MatchResult.h"
#include "Game/pvp/view/party/Vey_LayerGroupInvite.h"
#include "Game/pvp/view/party/Vey_LayerGroupMain.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/rewards/view/Vey_LayerRewardMoreCard.h"
#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/rewards/view/Zan_LayerKingBoxInfo.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/social/Vey_FeedBackInterface.h"
#include "Game/social/view/board/Zan_LayerChatBoard.h"
#include "Game/social/view/chat/Zan_LayerChatMain.h"
#include "Game/social/view/chat/Zan_LayerSiLiaoFriendList.h"
#include "Game/social/view/chat/Zan_NodeGagUnit.h"
#include "Game/social/view/friends/Vey_LayerFriend.h"
#include "Game/social/view/horn/Zan_LayerHornMain.h"
#include "Game/social/view/horn/Zan_LayerRedPaper.h"
#include "Game/social/view/horn/Zan_NodeHornNotice.h"
#include "Game/social/view/invite/Zan_LayerInviteHelp.h"
#include "Game/social/view/mail/Vey_LayerMailTalk.h"
#include "Game/social/view/mail/Vey_LayerMailView.h"
#include "Game/social/view/mail/Zan_MailEdit.h"
#include "Game/social/view/mail/Zan_MailList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/Zan_LayerTutorialDialog.h"
#include "Game/union/view/war/Zan_LayerResultUnionWar.h"
#include "SinaWeibo/Zan_LayerWeiboBand.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "bench/WindowOpeners.h"
#include "engine/scene/Director.h"
#include "tests/battle/SampleFights.h"

namespace bench {
namespace {

// Built on the first call and kept for the rest of the process, so the openers below can ask for
// it as often as they run and the reference stays good. It reads nothing of the player's, unlike
// comparedTeam(), and gives the same two rewards in every game.
const RewardValues& rewards() {
    // One reward of each of two kinds, so that a window given the whole list has to lay out an
    // item and a monster side by side. The order counts: Zan_LayerRewardOne is given
    // rewards().back(), which is the monster 1010. A reward added at the end would change what
    // that window shows.
    static const RewardValues some{{RewardKind::item, 20007, 500}, {RewardKind::monster, 1010, 1}};
    return some;
}

// Makes up a finished fight of the given kind, so that a result window can open without a fight
// being played first. Reward and ranking are filled in whatever the kind, which lets the campaign,
// arena, worldKing and huaRong windows share this one helper; outcome() wraps it for huLao and
// replay.
BattleSetup battle(FightKind kind) {
    // Fields that are not named here keep their defaults. The coins and the experience are not
    // zero, so a window that prints them has figures to show.
    BattleSetup setup{.fight = samples::pitchedBattle(), .reward = p_reward{.coin = 100, .roleExp = 20}};
    // The sample fight is the same for every caller. Its kind is overwritten here, after the setup
    // has been built, so that battle(arena) and battle(campaign) differ in nothing but this field.
    setup.fight.fightKind = kind;
    // The opponent needs a name and a level of its own, since the sample fight is not asked for
    // them. This is set for every kind, so a caller need not know which windows rank the players.
    setup.ranking = p_result_ranking{.result = 1, .target = {.name = "对手", .level = 30}};
    return setup;
}

// For the windows that take a FightOutcome where others take the BattleSetup itself. Only the
// battle is filled in; whatever else an outcome holds stays at its default.
FightOutcome outcome(FightKind kind) {
    return {.battle = battle(kind)};
}

/// Six of the veteran's first monster.
Zan_DataTeamCompare comparedTeam() {
    // The monster is looked up when the team is built, so this may be called only once the
    // veteran's monsters have arrived. The openers keep to that by calling it inside their
    // lambdas. Its rank, level and type are copied into one view, which the vector then repeats
    // six times, so the team holds nothing of the player's store afterwards.
    const GerData& ger = monster();
    return {1000101, "训练师", 80, 100000,
            std::vector<Vey_GerView>(6, {ger.quallity, ger.level, ger.typeID})};
}

/// Eight players of another server.
FinalsPlayers finalists() {
    // A new list for each call, so the two windows that use it never share one. It is filled here
    // while nobody else holds it, and only then handed out.
    auto players = std::make_shared<std::vector<Vey_RaceFighter>>();
    // Counts from 1 to 8, which gives the IDs 3,000,001 to 3,000,008. No two players share an ID,
    // and none has the 1000101 that other openers use for a single player.
    for (uint32_t place = 1; place <= 8; ++place)
        players->push_back({3'000'000 + place, "训练师", 100000, 60});
    // The caller gets shared ownership, so a window can keep the list after this function and the
    // opener that called it have returned.
    return players;
}

// One side of a three-a-side match. The group battle calls this twice, and each side gets a vector
// of its own with equal members.
std::vector<Vey_3v3MatchMember2> team() {
    // The parentheses matter: they make three members with default values, which the loop then
    // names. Everything but the name stays at its default.
    std::vector<Vey_3v3MatchMember2> members(3);
    for (Vey_3v3MatchMember2& member : members) member.roleName = "训练师";
    return members;
}

// The pointer belongs to the manager and must not be deleted. The opener calls through it at once,
// so the type has to be one for which the manager has an interface.
NSGameFunction::CCFunctionInterface* functionOf(int type) {
    return Vey_FunctionManager::getInstance()->queryFunctionByType(type);
}

// Read from the configuration, not written out as a number, so that the opener of
// Vey_FunctionActivatedTip still reports exactly the level at which the function unlocks if the
// table changes.
int unlockLevelOf(int type) {
    return Vey_FunctionConfigure::getInstance()->getFunctionLimitLevel(type);
}

// Finds the chapter by its place in the configuration, so no chapter ID is fixed here.
Vey_ChapterInterface* firstChapter() {
    constexpr int story = 1;
    auto* campaign = Vey_AbsolvedConfigure::getInstance();
    // Both calls get the same kind, because the ID that the first one finds is looked up again
    // within that kind. front() needs at least one entry, so the configuration must hold a story
    // chapter by the time this runs.
    return campaign->getChapterInterface(campaign->getChapterArray(story).front().chapterId, story);
}

}  // namespace

// Building the list opens nothing and reads nothing of the game: all of that waits in the lambdas,
// which capture nothing and make their data when they run. The list can therefore be made before a
// game has started, but an opener may run only within one. An opener only opens its window;
// closing it is left to the bench, with Rest::restore().
std::vector<WindowOpener> playWindows() {
    using enum FightKind;
    // The name is what the benches print for a window that leaves objects behind or draws for
    // nothing, so two openers of one class need different names, as with "in mail mode" and "of a
    // run". An opener must bear repeating: the bench of visits runs each one it is given 101 times
    // in one game, once to warm up and 100 times to count. Bare names such as arena and worldKing
    // are fight kinds here; a function of the same name has to be written out, as in
    // FunctionType::worldKing.
    return {
        // Campaign and events
        {"Vey_LayerBounty", [] { openBountyWindow(); }},
        {"Vey_LayerDungeonUnit", [] { firstChapter()->enterChapter(); }},
        {"Zan_LayerAdventureReward",
         [] {
             // The result is made up, so no exploration has to be played first. The role's state
             // before a level-up is left at its defaults.
             over(make<Zan_LayerAdventureReward>(ExploreOneResult{.result = 1, .coin = 50}, false,
                                                 RoleBeforeLevelUp{}));
         }},
        {"Zan_LayerAdventureCollectReward",
         [] { onScene(make<Zan_LayerAdventureCollectReward>(Zan_ExplorerData{}, RoleBeforeLevelUp{})); }},
        {"Vey_LayerAbsolvedTeam", [] { over(make<Vey_LayerAbsolvedTeam>()); }},
        {"Vey_LayerDoungenDetail",
         [] { over(make<Vey_LayerDoungenDetail>(Zan_DungeonData{.id = 1, .number = 1})); }},
        {"Vey_LayerStoryPlayer",
         [] { onScene(make<Vey_LayerStoryPlayer>(std::vector<Vey_Plot>{{.text = "……"}})); }},
        {"Zan_LayerSweep", [] { over(make<Zan_LayerSweep>(std::vector<SweepReward>(3))); }},
        {"Zan_LayerHuarongReward", [] { onScene(make<Zan_LayerHuarongReward>()); }},
        {"Zan_NodeHuLaoPreReport", [] { over(make<Zan_NodeHuLaoPreReport>(huLaoEvent, BossReport::last)); }},
        {"Vey_LayerRankReward", [] { over(Vey_LayerRankReward::create(FunctionType::worldKing)); }},
        {"Vey_FunctionActivatedTip",
         [] { functionOf(FunctionType::compose)->onRoleLevelUp(unlockLevelOf(FunctionType::compose)); }},
        // Rewards and boxes
        {"Zan_LayerRewardOne", [] { over(make<Zan_LayerRewardOne>(rewards().back())); }},
        {"Zan_LayerRewardMore", [] { over(make<Zan_LayerRewardMore>(rewards())); }},
        {"Vey_Layermultiboxshow", [] { over(make<Vey_Layermultiboxshow>(rewards())); }},
        {"Vey_LayerMysteryBox", [] { over(make<Vey_LayerMysteryBox>(rewards())); }},
        {"Vey_LayerRewardMoreCard",
         [] {
             // A list of one card. The type is taken from a monster that the veteran owns, so this
             // opener, like those that compare teams, needs the player's monsters to have arrived.
             over(make<Vey_LayerRewardMoreCard>(std::vector<Vey_RewardDataDetail>{
                 {.typeID = monster().typeID, .kind = Vey_RewardDataDetail::Kind::monster}}));
         }},
        {"Vey_LayerLevelUpEffect",
         [] { onScene(make<Vey_LayerLevelUpEffect>(1, Vey_LayerLevelUpEffect::Gains{{1, 50}})); }},
        {"Zan_LayerKingBoxInfo",
         [] {
             // Unlike the boxes above, which show rewards(), this one shows what the event's
             // manager holds at index 0 at the moment of opening.
             over(make<Zan_LayerKingBoxInfo>(
                 Zan_KingTreasuresEventManager::getInstance()->getBoxRewardInfoByIndex(0)));
         }},
        {"Vey_LayerFunctionRule", [] { showFunctionRule(715); }},
        {"Zan_LayerTutorialDialog",
         [] { onScene(make<Zan_LayerTutorialDialog>("……", Zan_LayerTutorialDialog::Speaker::left)); }},
        {"Zan_LayerWeiboShare", [] { over(make<Zan_LayerWeiboShare>("分享")); }},
        {"Zan_LayerWeiboBand", [] { Zan_LayerWeiboBand::show(); }},
        {"Zan_LayerWebChatInvite",
         [] { Zan_WeChatManager::getInstance()->sendTextAndImage("ABC123", WeChatScene::chat); }},
        // Friends, mail, invitations and feedback
        {"Zan_LayerInviteHelp", [] { over(make<Zan_LayerInviteHelp>()); }},
        {"Zan_LayerInvite",
         [] { over(make<Zan_LayerInvite>(std::vector<inviteData>(3, {.name = "小溪"}))); }},
        {"Vey_LayerFeedBackMain", [] { findEntrance<Vey_FeedBackInterface>()->onEntryClicked(nullptr); }},
        {"Vey_LayerFriend", [] { mainSceneShows(Vey_LayerFriend::create()); }},
        {"Vey_LayerFriend in mail mode", [] { mainSceneShows(Vey_LayerFriend::create(true)); }},
        {"Zan_LayerFriend", [] { mainSceneShows(make<Zan_LayerFriend>()); }},
        {"Zan_LayerFriendAdd", [] { over(make<Zan_LayerFriendAdd>()); }},
        {"Vey_LayerMailView", [] { mainSceneShows(Vey_LayerMailView::create()); }},
        {"Zan_MailMainView", [] { mainSceneShows(make<Zan_MailMainView>()); }},
        {"Vey_LayerSystemMailDetail", [] { over(make<Vey_LayerSystemMailDetail>(1)); }},
        {"Zan_MailEdit", [] { over(make<Zan_MailEdit>("远山客")); }},
        {"Zan_MailList", [] { over(make<Zan_MailList>()); }},
        {"Zan_MailEnter", [] { over(make<Zan_MailEnter>()); }},
        {"Vey_LayerMailTalk", [] { over(make<Vey_LayerMailTalk>(Vey_MailMsgFile::create(1, 2))); }},
        // Chat
        {"Zan_LayerChatList", [] { openChat(ChatChannel::world); }},
        {"Zan_LayerSiLiaoFriendList", [] { over(make<Zan_LayerSiLiaoFriendList>()); }},
        {"Zan_LayerGagList", [] { over(make<Zan_LayerGagList>()); }},
        {"Zan_LayerHornMain", [] { openHornWindow(HornKind::little); }},
        {"Zan_LayerRedPaper", [] { over(make<Zan_LayerRedPaper>(RedPaperMode::itemView, HornKind::big)); }},
        {"Zan_NodeHornNotice",
         [] { onScene(make<Zan_NodeHornNotice>(Zan_HornData{.type = HornKind::big})); }},
        {"Zan_SceneRegist", [] { hooks::showRegistration(); }},
        {"Zan_LoginNotice", [] { Zan_LoginNotice::showOverlay(); }},
        {"Zan_MessageBox2",
         [] { Zan_Message::showConfirm({.title = "提示", .text = "确定吗？", .cancel = "取消"}); }},
        {"Zan_MessageBox3", [] { Zan_Message::showWait(); }},
        {"Zan_MessageBox4", [] { Zan_Message::showMessage("提示"); }},
        {"Zan_MessageBox5",
         [] { Zan_Message::showEditBox("提示", "名字", "确定", [](std::string_view) {}); }},
        // Parties and other players
        {"Vey_LayerGroupMain", [] { onScene(Vey_LayerGroupMain::create()); }},
        {"Vey_LayerGroupInvite", [] { over(Vey_LayerGroupInvite::create()); }},
        {"Zan_LayerChatBoard", [] { over(Zan_LayerChatBoard::create("训练师", 1000101)); }},
        {"Vey_ChampionshipFunctionDialog", [] { mainSceneShows(make<Vey_ChampionshipFunctionDialog>()); }},
        {"Zan_PvpTable", [] { mainSceneShows(Zan_PvpTable::create()); }},
        {"Zan_LyaerReportTop8", [] { over(Zan_LyaerReportTop8::create()); }},
        {"Vey_LayerResultPVPFree", [] { onScene(make<Vey_LayerResultPVPFree>(true, 1000101)); }},

        // Fights and their ends
        {"Zan_SceneGame", [] { startBattle(FightKind::none, {samples::pitchedBattle()}); }},
        {"Vey_GroupPvpFightScene",
         [] {
             // One fight is enough to put up the scene, though each side names three members.
             startGroupBattle(
                 {.fights = {samples::pitchedBattle()}, .selfSide = team(), .otherSide = team()});
         }},
        {"Vey_LayerDoubleBattle",
         [] { startDoubleBattle(doubleBattle, {.fight = samples::pitchedBattle()}); }},
        {"Zan_LayerResultPve", [] { onScene(make<Zan_LayerResultPve>(battle(campaign))); }},
        {"Zan_LayerResultPVPRanking", [] { onScene(make<Zan_LayerResultPVPRanking>(battle(arena))); }},
        {"Vey_LayerResultWorldKingRanking",
         [] { onScene(make<Vey_LayerResultWorldKingRanking>(battle(worldKing))); }},
        {"Zan_LayerResultHuLao", [] { onScene(make<Zan_LayerResultHuLao>(outcome(huLao))); }},
        {"Zan_LayerResultHuaRong", [] { onScene(make<Zan_LayerResultHuaRong>(battle(huaRong), false)); }},
        {"Zan_LayerResultHuaRong of a run",
         [] { onScene(make<Zan_LayerResultHuaRong>(battle(huaRong), true)); }},
        {"Zan_LayerResultRepLay", [] { onScene(make<Zan_LayerResultRepLay>(outcome(replay))); }},
        {"Zan_LayerResultUnionWar", [] { onScene(make<Zan_LayerResultUnionWar>(true, 3)); }},
        {"Vey_LayerKarosFightResult", [] { onScene(make<Vey_LayerKarosFightResult>(true)); }},
        {"Vey_Layer3v3MatchResult",
         [] {
             // The gain is given here, if only with default values, while the setup of the report
             // window below does not mention it. The function passed last does nothing, so when
             // the window calls it, nothing further opens.
             onScene(make<Vey_Layer3v3MatchResult>(GroupBattleSetup{.gain = Vey_3v3GainResult{}}, [] {}));
         }},
        {"Vey_Layer3v3MatchReportResult",
         [] { onScene(make<Vey_Layer3v3MatchReportResult>(GroupBattleSetup{}, [] {})); }},
        // Matches between players
        {"Vey_3v3MatchMain", [] { mainSceneShows(make<Vey_3v3MatchMain>()); }},
        {"Zan_SceneTeamCompare", [] { showTeamCompare(comparedTeam(), false); }},
        {"Vey_SceneTeamCompare", [] { showWorldKingCompare(comparedTeam(), comparedTeam()); }},
        {"Vey_LayerDoubleBattleCity", [] { mainSceneShows(make<Vey_LayerDoubleBattleCity>()); }},
        {"Vey_LayerDoubleBattleRankList", [] { mainSceneShows(make<Vey_LayerDoubleBattleRankList>()); }},
        {"Vey_LayerDoubleMatch", [] { onScene(make<Vey_LayerDoubleMatch>()); }},
        {"Vey_LayerResultDoubelBattle", [] { onScene(make<Vey_LayerResultDoubelBattle>(18)); }},
        {"Vey_LayerResulDoubleBattleReplay", [] { onScene(make<Vey_LayerResulDoubleBattleReplay>(1)); }},
        {"Vey_LastAlienWar",
         [] {
             // Must come before the window is made, so that the window finds the finals in their
             // group stage from its constructor on. The status lives in a singleton and this
             // opener does not put it back, so openers that run later in the same game may find it
             // set.
             Vey_LastAlienWarDataManager::getInstance()->setCurrentStatus(FinalsStatus::groups);
             mainSceneShows(make<Vey_LastAlienWar>());
         }},
        {"Vey_LayerLastAlienGuess", [] { over(make<Vey_LayerLastAlienGuess>(finalists())); }},
        {"Vey_LayerGroupInfo",
         [] {
             // This window takes finished rows where Vey_LayerLastAlienGuess takes the players
             // themselves, hence the conversion. The layout file is the caller's choice too, so
             // its path has to name one that the game's package holds.
             over(make<Vey_LayerGroupInfo>(1, "第1组", "ccbfiles/gui_playoff_rp_0.ccbi",
                                           finalsPlayerRows(finalists())));
         }},
    };
}

}  // namespace bench
