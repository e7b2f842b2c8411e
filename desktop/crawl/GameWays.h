// What the crawl knows of the game's ways, which it plays as a player does: how it begins a game, how long
// what the game does takes, the words of a caption that promise an act, and the windows and controls that do
// otherwise in time, by the party or round after round.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop::crawl {

/// How the crawl begins a game: as the veteran, who has everything, or as a new player past the guide.
struct Opening {
    std::string name;
    std::vector<std::string> steps;
};

extern const Opening openings[2];

/// Deeper than any window lies from the home page.
constexpr size_t deepest = 12;
/// Pages that the crawl turns of one list.
constexpr int pagesOfAList = 8;
/// Game time for a window to open, or a toast to show, once the replies are in.
constexpr float settleSeconds = 0.4f;
/// Game time for what a push opens: an achievement's pop-up waits two seconds for others that come with it.
constexpr float pushSettleSeconds = 3;
/// Game time after that for what a push places on the screen a moment later: the discounts' button looks for
/// them every five seconds.
constexpr float laterPushSettleSeconds = 3;
/// Game time for a feature's window to follow the push of its next hour (the race's comes a second later).
constexpr float hourSettleSeconds = 1.5f;
/// Words of a caption that promise an act of its own.
constexpr std::string_view promises[] = {"召唤", "领取", "购买", "前往", "兑换", "出售", "挑战",
                                         "使用", "升级", "进化", "合成", "报名", "参加", "进入"};
/// Game time that a fight may take when the crawl waits it out; each look at it is that far apart.
constexpr float longestFight = 120, fightLookSeconds = 0.5f;
/// Game time from a fight's end to its result window, which a fight that ends without one does not pass.
constexpr float resultSeconds = 5;
/// Words of a caption that end a fight at once.
constexpr std::string_view skipWords = "跳过";
/// Words of a caption or a selector that send or confirm what a window's field holds, which the crawl taps
/// again with a line typed into the field.
constexpr std::string_view sendsWhatIsTyped[] = {"发送",   "确定",    "确认",   "搜索", "查找",
                                                 "提交",   "创建",    "改名",   "兑换", "Send",
                                                 "Search", "Confirm", "Commit", "Sure", "Submit"};
/// The class of the boxes that ask the player something.
constexpr std::string_view confirmBox = "Zan_MessageBox2";
/// Windows that go by themselves, which a player waits out: the raids' opening cartoons, which give way to
/// the map, their countdowns, whose end brings the war's begin cartoon, and the ready rooms, whose end brings
/// the war.
constexpr std::string_view waitedOut[] = {"Vey_LayerKarosOpen",          "Vey_LayerDragonOpen",
                                          "Vey_LayerGalacticaOpen",      "Vey_LayerTwinsOpen",
                                          "Vey_LayerKarosTimeCount",     "Vey_LayerDragonTimeCount",
                                          "Vey_LayerGalacticaTimeCount", "Vey_ReadyKarosAndGalaticaLayer",
                                          "Vey_ReadyDragonLayer",        "Vey_ReadyTwinsLayer"};
/// The raids' counts to the start of their wars, which stand on the war's map: until a count ends, what the
/// map's controls do waits for the war (an island's 前往 says that the fight has not begun).
constexpr std::string_view countsToTheStart[] = {"Vey_LayerKarosTimeCount", "Vey_LayerDragonTimeCount",
                                                 "Vey_LayerGalacticaTimeCount"};
/// Game time that the crawl waits for a countdown's end, for the room that a match finds, or for the window
/// that a flight lands at.
constexpr float longestCountdown = 40, longestWait = 40;
/// Words of a toast that say that the server is finding a match, which a player waits for.
constexpr std::string_view matching = "匹配";
/// Words of a control that leaves the match the server is finding.
constexpr std::string_view leavesTheMatch = "取消匹配";
/// The control of a raid's aircraft under way that stops it.
constexpr std::string_view stopsTheFlight = "onStopClick";
/// Words of a toast that say a feature is not open.
constexpr std::string_view notOpen[] = {"未开放", "敬请期待"};

/// Caption-less rows or icons of one list that the crawl tells apart, each kind by its pictures: the others
/// are taken as more of the same.
constexpr size_t kindsOfAList = 30;

/// Words of a caption that act on the row or icon chosen before, besides those that promise an act.
constexpr std::string_view actsOnAChoice[] = {"觉醒", "强化", "升阶", "一转", "二转", "放入"};

/// A feature's hours, which the server pushes to whoever is at its window when they come: the raids' start
/// and end, each stage of a contest. The crawl sends them at that window, each course of hours in its order:
/// one raid at a time, the race's steps one after the other.
using Course = std::vector<std::string_view>;
struct FeatureHours {
    std::string_view window;
    std::vector<Course> courses;
    /// Whether the tap into the window is its door, which leads elsewhere once an hour has come or the player
    /// has changed there (a sign-up); what the server sends at any time opens no door.
    bool hasADoor = true;
};

const FeatureHours* hoursOf(std::string_view window);

/// Windows whose controls do otherwise by the party that the player is in: the party's own and its
/// invitations, whose talk needs someone to talk to, and the double battle's city, whose sign-up only a
/// ranked party of two passes.
constexpr std::string_view byTheParty[] = {"Vey_LayerGroupMain", "Vey_LayerGroupInvite",
                                           "Vey_LayerDoubleBattleCity"};

/// Where the server answers a tap that changed what the player has a moment later, the crawl waits for it
/// there as a player does, that long in game time, or until the fight that it brings begins or the window
/// that it ends in opens: the friend invited to the party joins, the double battle's sign-up is matched, an
/// exploration's reward goes and what it found follows, a compose's product card comes at the end of its
/// cartoon (a second after the answer, the screen held meanwhile).
struct LaterAnswer {
    std::string_view window;
    float seconds;
    std::string_view endsIn;
};
constexpr LaterAnswer laterAnswers[] = {
    {"Vey_NodeFriendInvite", 2},
    {"Vey_LayerDoubleBattleCity", 5},
    {"Zan_NodeQuickSearch", 2, "Zan_LayerAdventureCollectReward"},
    {"Vey_RandomComposePlatformEx", 3, "Vey_LayerRewardMoreCard"},
    {"Vey_LayerComposePlatform", 3, "Vey_LayerRewardMoreCard"},
    {"Vey_LayerComposeMain", 3, "Vey_LayerRewardMoreCard"},
};

/// Controls whose next tap does otherwise than the last, which the crawl taps twice in a row: every second
/// exploration of the adventure finds an encounter.
constexpr std::string_view tappedTwice[] = {"Zan_NodeQuickSearch tap onActivityClicked"};

/// Controls that a player taps round after round, each round a fight won that brings the next, as the
/// floors of the Hua Rong run: besides the one tap, the crawl plays them out as one step of that many rounds,
/// each back by the back key to where it began, until a round leads elsewhere (the pass reward after the
/// tenth floor).
struct Rounds {
    std::string_view control;
    int most;
};
constexpr Rounds playedInRounds[] = {{"Zan_NodeHuaRong tap onOneClick", 10}};
constexpr std::string_view inRoundsSaid = " round after round";

/// Windows that one class shows for several features, whose controls lead to each feature's own: the ready
/// room of the Karos and the Galactica wars. Their controls are told apart by the feature's window beneath.
constexpr std::string_view byTheWindowBeneath[] = {"Vey_ReadyKarosAndGalaticaLayer"};

}  // namespace desktop::crawl
