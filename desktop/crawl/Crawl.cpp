#include "desktop/crawl/Crawl.h"

#include <deque>
#include <fstream>
#include <set>

#include "Common/net/AccountMessages.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/HeldUnderWait.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/BackKey.h"
#include "desktop/crawl/RequestsOfATap.h"
#include "desktop/headless/Finger.h"
#include "desktop/headless/Folders.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Screen.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/WhatIsDrawn.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/layout/Shield.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "sandbox/Player.h"

namespace desktop {
namespace {

using engine::ScrollView;
using engine::Tappable;

/// How the crawl begins a game: as the veteran, who has everything, or as a new player past the guide.
struct Opening {
    std::string name;
    std::vector<std::string> steps;
};

const Opening openings[] = {
    {"veteran", {"start veteran"}},
    {"new", {"start new", "expect text \"第一场冒险吧。\"", "tap \"点击继续\"", "tap \"跳过引导\""}},
};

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

Course repeated(std::string_view push, size_t times) {
    return Course(times, push);
}

const FeatureHours featureHours[] = {
    // The Karos and Dragon wars open their maps wherever the player is, and are crawled from the home page.
    {"Vey_FlyMain", {{"galactica-war"}, {"twins-war"}}},
    {"Vey_LayerGalacticaMain", {{"galactica-shot-down"}, {"galactica-war-end"}}},
    {"Vey_LayerTwinsMain", {{"twins-boss-felled", "twins-war-won"}, {"twins-war-timeout"}}},
    {"Vey_LayerKarosMain", {{"karos-war-turned"}, {"karos-war-end"}}},
    {"Vey_LayerDragonMain", {{"dragon-war-timeout"}}},
    // The sign-up, the eight groups each waiting and live, the finals, and the next sign-up.
    {"Vey_LayerPerfectRaceApply", {repeated("race-next", 24)}},
    {"Vey_LayerPerfectRaceMain", {repeated("race-next", 24)}},
    {"Vey_LayerWorldKingJoin", {{"worldking-stage-1"}, {"worldking-stage-3"}}},
    {"Vey_LayerWorldKingMain", {{"worldking-stage-3", "worldking-stage-0"}, {"worldking-beaten"}}},
    {"Vey_LastAlienWar", {repeated("finals-next", 6)}},
    {"Zan_LayerUnionWar",
     {{"union-war-signed", "union-war-battle", "union-war-result"}, {"union-war-result"}}},
    // What the server sends at any time, and a player meets only at a window's next act, is sent at that
    // window too: a surprise box that waits for the next PVP window, experience that the next exploration
    // turns into a level, and a level reached before the campaign's island opens, which then announces the
    // features of that level.
    {"Vey_ChampionshipEntryDialog", {{"mystery-box"}}, false},
    {"Zan_NodeQuickSearch", {{"almost-level-up"}}, false},
    {"Vey_NodeAbsolvedIland", {{"almost-level-15", "level-up"}}, false},
};

/// Windows whose controls do otherwise by the party that the player is in: the party's own and its
/// invitations, whose talk needs someone to talk to, and the double battle's city, whose sign-up only a
/// ranked party of two passes.
constexpr std::string_view byTheParty[] = {"Vey_LayerGroupMain", "Vey_LayerGroupInvite",
                                           "Vey_LayerDoubleBattleCity"};

/// Where the server answers a tap that changed what the player has a moment later, the crawl waits for it
/// there as a player does, that long in game time, or until the fight that it brings begins or the window
/// that it ends in opens: the friend invited to the party joins, the double battle's sign-up is matched, an
/// exploration's reward goes and what it found follows.
struct LaterAnswer {
    std::string_view window;
    float seconds;
    std::string_view endsIn;
};
constexpr LaterAnswer laterAnswers[] = {
    {"Vey_NodeFriendInvite", 2},
    {"Vey_LayerDoubleBattleCity", 5},
    {"Zan_NodeQuickSearch", 2, "Zan_LayerAdventureCollectReward"},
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

/// A count to a war's start on the screen, and the words of the crawl's keys for the controls of the map
/// that it stands on.
struct CountOnTheMap {
    const Node* count = nullptr;
    const Node* map = nullptr;
    std::string said;
};

CountOnTheMap countOnTheMap(const Screen& screen) {
    for (const Node* node : screen.frontFirst()) {
        const auto* window = dynamic_cast<const Zan_LayerWindow*>(node);
        if (!window || !window->getParent() ||
            std::ranges::find(countsToTheStart, classOf(*window)) == std::end(countsToTheStart))
            continue;
        return {window, window->getParent(), fmt::format(" before {} ends", classOf(*window))};
    }
    return {};
}

/// The feature's window that the main scene shows, in the words of the crawl's keys.
std::string windowBeneathSaid() {
    const MainSceneLayer* main = MainSceneLayer::running();
    const Zan_LayerWindow* shown = main ? main->getSubLayer() : nullptr;
    return shown ? " over " + classOf(*shown) : std::string();
}

/// The party that the player is in, as the game knows it, in the words of the crawl's keys; nothing when he
/// is alone.
std::string partySaid() {
    if (!Zan_GroupData::isAlive() || !Zan_GroupData::getInstance()->isInParty()) return {};
    const Zan_GroupData& party = *Zan_GroupData::getInstance();
    return fmt::format(" in a party of {}{}", party.getMembers().size(),
                       party.getTeamType() == GroupType::ranked ? ", ranked" : "");
}

/// The steps that keep back the replies to a tap and let them go after it, which are no taps.
bool holdsReplies(std::string_view step) {
    return step.starts_with("hold replies") || step.starts_with("release replies");
}

/// The taps of the steps: the waits of a fight played out, the hours pushed and the replies held back are
/// none.
size_t tapsIn(const std::vector<std::string>& steps) {
    return static_cast<size_t>(std::ranges::count_if(steps, [](const std::string& step) {
        return !step.starts_with("wait ") && !step.starts_with("push ") && !holdsReplies(step);
    }));
}

/// How many times the path ends with the step, the waits and the replies held back between not counted.
size_t timesAtTheEnd(const std::vector<std::string>& path, const std::string& step) {
    size_t times = 0;
    for (const std::string& earlier : std::views::reverse(path)) {
        if (earlier.starts_with("wait ") || holdsReplies(earlier)) continue;
        if (earlier != step) break;
        ++times;
    }
    return times;
}

const FeatureHours* hoursOf(std::string_view window) {
    const auto found = std::ranges::find(featureHours, window, &FeatureHours::window);
    return found == std::end(featureHours) ? nullptr : found;
}

/// Where the player came into a feature's window, and the hours pushed since: once an hour has come, the
/// controls of that window, and the tap that leads into it again, do otherwise.
struct Hours {
    /// The step of the path that opened the window, if a tap did, and the window.
    std::optional<size_t> door;
    std::string window;
    /// The pushes sent since, and the window of each.
    std::vector<std::string> pushed;
    std::vector<std::string> pushedAt;
    /// The taps that changed what the player has since the door, as a sign-up.
    int changes = 0;
};

/// The pushes in the words of the crawl's keys, a run of one push as "race-next x3".
std::string hoursSaid(const std::vector<std::string>& pushed) {
    std::string said;
    for (size_t at = 0; at < pushed.size();) {
        size_t run = at;
        while (run < pushed.size() && pushed[run] == pushed[at]) ++run;
        said += (said.empty() ? "" : ", ") + pushed[at] + (run - at > 1 ? fmt::format(" x{}", run - at) : "");
        at = run;
    }
    return said;
}

/// A caption-less row or icon that the last step chose, on which the controls that promise an act in its
/// window and those that hold it act: what they do differs from one choice to the next, as the bag's use
/// does with the item chosen, or the line-up's awakening with the monster. So do the controls that the choice
/// drew anew, as the slots of the page that the trainer's head turns to.
struct Choice {
    std::string row;
    std::vector<std::string> windows;
    /// The steps of the controls whose pictures or captions the choice changed.
    std::set<std::string> redrawn;
    /// Carried into the windows that a control made new by the choice opened, and on into those that they
    /// open, as the list of the trainer's slot chosen on his page and the refine window of a piece there:
    /// only what answered with a toast before is new in them (the refine's 更换, which found nothing to
    /// swallow for another piece).
    bool carried = false;
};

/// The tap that opened a window: the window of its control, and its step.
using Door = std::pair<std::string, std::string>;

/// A change of the player that he confirmed in a box, as handing his union over or leaving it: since then,
/// what asks him to confirm in the windows that he made it in may ask otherwise (leaving the union is no
/// longer refused to its leader), and so may the way into a window that the change closed (the union's door
/// leads to the list of unions once he has left his).
struct Confirmed {
    /// The box's control, by its key but for a choice; nothing before any such change.
    std::string change;
    /// The windows that the path opened and that were up at the change, and those that the renewed controls
    /// open since.
    std::set<std::string> windows;
    std::set<Door> doors;
};

/// A screen that the crawl has reached: the steps after the opening that lead there.
struct Place {
    const Opening* opening = nullptr;
    std::vector<std::string> path;
    Choice choice;
    Hours hours;
    /// The windows up that the path's taps opened, by their doors; the home page's have none.
    std::map<std::string, Door> doors;
    Confirmed confirmed;
    /// The lone control of a window that the last steps tapped, each time only changing what is drawn (a
    /// dialog that types its text, whose next tap closes it), and how often.
    std::string tappedOn;
    int timesOn = 0;
    /// The windows that a push from the home page drew anew, as the party's entrance with an invitation's
    /// mark: their controls may do otherwise since.
    std::set<std::string> redrawnByThePush;
    /// The taps of the path that played out rounds after their first, which the bound on taps does not count.
    size_t inRounds = 0;
    /// Where along the path the crawl stood at a place before its next step, and for how many frames: the
    /// replay stands there as long, so that what goes on in time meanwhile is as far on (a raid's opening
    /// cartoon gone, a flight landed) as it was for the step.
    std::vector<std::pair<size_t, int64_t>> stoodAt;
};

/// The place that a step leads to from the place where the crawl stood that many frames.
Place placeAfter(const Place& place, int64_t stood) {
    Place next{place.opening, place.path, {}, place.hours};
    next.inRounds = place.inRounds;
    next.stoodAt = place.stoodAt;
    next.stoodAt.emplace_back(place.path.size(), stood);
    return next;
}

/// The outcome of a step that fails, as a tap whose control a wait box covers.
constexpr std::string_view cannotBeDone = "cannot be done: ";

/// Taps on a window's lone control that only change what is drawn, as a story's pages, before the crawl
/// takes it for a switch.
constexpr int mostTapsOn = 4;
constexpr std::string_view tappedOnSaid = " tapped on x";

/// What the crawl can do on a screen once for the whole crawl.
struct Act {
    /// The window and the control, the same wherever the window shows.
    std::string key;
    /// The key but for the choice made before.
    std::string plainKey;
    /// The journey step.
    std::string step;
    std::string window;
    std::string caption;
    bool isPage = false;
    /// A tab or switch that is on already, which a tap leaves so.
    bool isOn = false;
    /// A row or icon of a list with no caption, told from the others by its pictures.
    bool isPlainRow = false;
    /// The push of a feature's next hour, at its window: no control.
    bool isHour = false;
    /// A caption-less control outside a list, as an icon that chooses a target or a head that turns a page.
    bool isIcon = false;
    /// The one control of its window, as a dialog's: a player taps it on.
    bool isAlone = false;
    /// A wait for what a window counts down to, as a player waits: no control.
    bool isWait = false;
    /// The most rounds that the tap is played out in, after the first: see `playedInRounds`.
    int rounds = 0;
    bool isControl() const { return !isPage && !isHour && !isWait && step != "back"; }
    /// Its window and those that hold it.
    std::vector<std::string> windows;
    /// What is typed before it is tapped, as the journey steps that do it.
    std::vector<std::string> typing;
};

/// Whether the control lies in a window that also holds the control that made the choice, as an event's row
/// and the hub's entry that chose the event; the main layer that holds every page is no such window. The
/// chooser itself, drawn as chosen now, is no other control.
bool holdsTheChooser(const Choice& choice, const Act& act) {
    return act.plainKey != choice.row && std::ranges::any_of(act.windows, [&](const std::string& window) {
               return window != "Zan_LayerWindow" &&
                      std::ranges::find(choice.windows, window) != choice.windows.end();
           });
}

/// What the player can tell of the game at a moment.
struct Look {
    std::vector<std::string> windows;
    std::vector<std::string> drawn;
    /// A toast is no window: it goes by itself, whatever was tapped.
    Weak<Node> toast;
    std::string toastClass;
    std::string toastText;
};

bool promisesAnAct(std::string_view caption) {
    return std::ranges::any_of(promises,
                               [&](std::string_view word) { return caption.find(word) != caption.npos; });
}

bool actsOnTheChoice(std::string_view caption) {
    return promisesAnAct(caption) || std::ranges::any_of(actsOnAChoice, [&](std::string_view word) {
               return caption.find(word) != caption.npos;
           });
}

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') out += '\\';
        out += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    }
    return out + "\"";
}

std::string textsIn(const Node& node) {
    std::string text;
    if (!node.isVisible()) return text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) text += label->getText();
    for (const Ref<Node>& child : node.getChildren()) {
        const std::string inner = textsIn(*child);
        if (!inner.empty() && !text.empty()) text += ' ';
        text += inner;
    }
    return text;
}

/// The windows that hold it, the nearest first.
std::vector<std::string> windowsOf(const Node& node) {
    std::vector<std::string> windows;
    for (const Node* at = &node; at; at = at->getParent()) {
        if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(at))
            windows.push_back(classOf(*window));
    }
    return windows;
}

std::string windowOf(const Node& node) {
    const auto* window = node.findAncestor<Zan_LayerWindow>();
    if (const auto* itself = dynamic_cast<const Zan_LayerWindow*>(&node)) window = itself;
    return window ? classOf(*window) : engine::runningScene() ? classOf(*engine::runningScene()) : "-";
}

bool isInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

/// Its window, and for a part of another window's screen (not a pop-up pushed over it), such as the raid
/// maps' chat button, the window that shows it: the part does otherwise in each.
std::string partOf(const Node& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    const auto* holder = window ? window->findAncestor<Zan_LayerWindow>() : nullptr;
    if (!holder || holder->getSubLayer() == window) return windowOf(control);
    return fmt::format("{} in {}", classOf(*window), classOf(*holder));
}

/// Whether the player waits for what the server brings by itself: a match that a toast or the control that
/// leaves it says the server is finding, or a flight under way, which its stop button shows.
bool awaitsTheServer() {
    const Scene* scene = engine::runningScene();
    const Node* toast = scene && runningSceneHas(Tag::toast) ? scene->getChildByTag(Tag::toast) : nullptr;
    if (toast && textsIn(*toast).find(matching) != std::string::npos) return true;
    return std::ranges::any_of(Screen().controls(), [](const Tappable* control) {
        return textsIn(*control).find(leavesTheMatch) != std::string::npos ||
               control->getSelector() == stopsTheFlight;
    });
}

/// The fight on the screen, which a scene of its own holds.
const Vey_LayerFightScene* fightOnScreen() {
    const Scene* scene = engine::runningScene();
    if (!scene) return nullptr;
    for (const Ref<Node>& child : scene->getChildren()) {
        if (const auto* fight = dynamic_cast<const Vey_LayerFightScene*>(child.get())) return fight;
    }
    return nullptr;
}

/// The pictures that it draws, by their file names.
std::string picturesIn(const Node& node) {
    std::string names;
    if (!node.isVisible()) return names;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame())
        names += sprite->getFrame()->getName();
    for (const Ref<Node>& child : node.getChildren()) {
        const std::string inner = picturesIn(*child);
        if (!inner.empty() && !names.empty()) names += ' ';
        names += inner;
    }
    return names;
}

/// How many controls of that name the node holds, itself counted.
int controlsNamed(const Node& node, const std::string& name) {
    int count = 0;
    if (const auto* control = dynamic_cast<const Tappable*>(&node); control && control->getSelector() == name)
        ++count;
    for (const Ref<Node>& child : node.getChildren()) count += controlsNamed(*child, name);
    return count;
}

/// The pictures and texts of the list's cell that holds the control, as an entry whose name and icon stand
/// beside its button: a place on the screen, which scrolling changes, tells no row. Nothing where the cell
/// holds more controls of its name, as a war map that is one cell of its list, its fighters all on it.
std::string faceOfTheCell(const Tappable& control, const ScrollView& list) {
    const Node* cell = &control;
    while (cell && cell->getParent() != list.getContainer()) cell = cell->getParent();
    if (!cell || controlsNamed(*cell, control.getSelector()) > 1) return {};
    const std::string pictures = picturesIn(*cell), texts = textsIn(*cell);
    return pictures.empty() || texts.empty() ? pictures + texts : pictures + " " + texts;
}

/// Adds the classes of the windows drawn that are not there yet, but for the wait box that stands while a
/// request is out; cheaper than a look, for every frame.
void windowsDrawn(std::vector<std::string>& windows, const Node* node = engine::runningScene()) {
    if (!node || !node->isVisible() || dynamic_cast<const Zan_MessageBox3*>(node)) return;
    if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(node)) {
        std::string name = classOf(*window);
        constexpr std::string_view anonymous = "(anonymous namespace)::";
        for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
        if (std::ranges::find(windows, name) == windows.end()) windows.push_back(std::move(name));
    }
    for (const Ref<Node>& child : node->getChildren()) windowsDrawn(windows, child.get());
}

/// What a finger at the middle of a control meets.
struct Reach {
    bool reached = false;
    /// The window of an unseen shield that takes the touch: nothing dims the control for the player.
    std::string unseenShield;
};

/// A control of a window beneath a pop-up's panel or list is drawn, but the pop-up takes the touch. The
/// finger is lifted off again without a tap.
Reach reachOf(const Screen& screen, const Tappable& control) {
    const Point point = screen.pointOf(&control);
    Finger::touch(engine::TouchPhase::began, point);
    // What moves or is drawn beside its touch area is tried all the same: a tap shows what it does.
    Reach reach{.reached = !screen.whyUnreached(&control, point).ends_with("takes the touch")};
    for (const engine::Layer* layer : engine::touchDispatcher().claimants(0)) {
        const auto* shield = dynamic_cast<const engine::Shield*>(layer);
        if (!reach.reached && shield && shield->getOpacity() == 0 && !isInside(&control, shield))
            reach.unseenShield = windowOf(*shield);
    }
    Finger::touch(engine::TouchPhase::cancelled, point);
    return reach;
}

/// A small window that is a button itself, with no control inside, as the home page's discount button.
struct WindowButton {
    const Zan_LayerWindow* window = nullptr;
    /// The words that a journey would use for it: the name of a picture that it draws, or at last its place.
    std::string target;
};

/// How much of the screen a window may cover and still be a button.
constexpr float mostOfTheScreenForAButton = 1.0f / 16;

std::string targetOfWindow(const Screen& screen, const Zan_LayerWindow& window) {
    constexpr int furthest = 10;
    std::vector<const Node*> inside{&window};
    for (size_t at = 0; at < inside.size(); ++at) {
        const Node& node = *inside[at];
        if (!node.isVisible()) continue;
        if (at > 0 && !node.getLayoutName().empty() && !screen.pictureOf(&node).empty()) {
            for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
                if (screen.find({.text = node.getLayoutName(), .ordinal = ordinal}) != &node) continue;
                return ordinal == 1 ? node.getLayoutName()
                                    : fmt::format("{}#{}", node.getLayoutName(), ordinal);
            }
        }
        for (const Ref<Node>& child : node.getChildren()) inside.push_back(child.get());
    }
    const Point point = screen.pointOf(&window);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

void addShownWindows(const Node& node, std::vector<const Zan_LayerWindow*>& windows) {
    if (!node.isVisible()) return;
    if (const auto* window = dynamic_cast<const Zan_LayerWindow*>(&node)) windows.push_back(window);
    for (const Ref<Node>& child : node.getChildren()) addShownWindows(*child, windows);
}

/// Whether a finger put down there is claimed by the layer; it is lifted off again without a tap.
bool takesTheTouch(const engine::Layer& layer, Point point) {
    Finger::touch(engine::TouchPhase::began, point);
    const std::vector<engine::Layer*> claimants = engine::touchDispatcher().claimants(0);
    Finger::touch(engine::TouchPhase::cancelled, point);
    return std::ranges::find(claimants, &layer) != claimants.end();
}

/// The windows on the screen that take a touch at their middle themselves, small enough to be a button and
/// with no control of their own: a player taps them as he taps a button.
std::vector<WindowButton> windowButtons(const Screen& screen) {
    std::vector<WindowButton> buttons;
    const engine::Size whole = engine::windowSize();
    const std::vector<Tappable*> controls = screen.controls();
    std::vector<const Zan_LayerWindow*> windows;
    if (const Scene* scene = engine::runningScene()) addShownWindows(*scene, windows);
    for (const Zan_LayerWindow* window : windows) {
        if (!window->isTouchEnabled() || !window->isRunning() || window->getTag() == Tag::toast) continue;
        const Rect drawn = screen.pictureOf(window);
        if (drawn.empty() ||
            drawn.size.width * drawn.size.height > whole.width * whole.height * mostOfTheScreenForAButton)
            continue;
        if (std::ranges::any_of(controls, [&](const Tappable* control) { return isInside(control, window); }))
            continue;
        // A button takes a touch at its middle, and none far from it, as a pop-up's shield does.
        const Point middle = screen.pointOf(window);
        const Point far{middle.x < whole.width / 2 ? whole.width - 2 : 2,
                        middle.y < whole.height / 2 ? whole.height - 2 : 2};
        if (takesTheTouch(*window, middle) && !takesTheTouch(*window, far))
            buttons.push_back({window, targetOfWindow(screen, *window)});
    }
    return buttons;
}

/// What a window draws itself, its pictures and captions, without the windows inside it.
void addOwnFace(const Node& node, std::string& face) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) face += label->getText() + "|";
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame())
        face += sprite->getFrame()->getName() + "|";
    for (const Ref<Node>& child : node.getChildren()) {
        if (!dynamic_cast<const Zan_LayerWindow*>(child.get())) addOwnFace(*child, face);
    }
}

/// What each shown window draws itself, by its class.
std::map<std::string, std::string> windowFaces() {
    std::vector<const Zan_LayerWindow*> windows;
    if (const Scene* scene = engine::runningScene()) addShownWindows(*scene, windows);
    std::map<std::string, std::string> faces;
    for (const Zan_LayerWindow* window : windows) addOwnFace(*window, faces[classOf(*window)]);
    return faces;
}

/// The windows shown then that draw otherwise now.
std::set<std::string> redrawnWindows(const std::map<std::string, std::string>& then,
                                     const std::map<std::string, std::string>& now) {
    std::set<std::string> redrawn;
    for (const auto& [window, face] : then) {
        if (const auto found = now.find(window); found != now.end() && found->second != face)
            redrawn.insert(window);
    }
    return redrawn;
}

/// A button of a bar whose touch a shield that nothing draws took.
struct BarUnderAShield {
    Weak<const Tappable> control;
    std::string target;
    std::string shield;
};

/// Whether it is a button of the command bar or of the role's header, which stand over the pages.
bool isOfABar(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const Zan_LayerWindow*>(at) && classOf(*at) == "Zan_LayerRoleInfoHeader")
            return true;
        if (at->getParent() == engine::runningScene() && at->getTag() == Tag::commandBar) return true;
    }
    return false;
}

/// The words that a journey would use for the control: its name, its caption or at last its place.
std::string targetOf(const Screen& screen, const Tappable& control) {
    constexpr int furthest = 40;
    for (const std::string& name : {control.getSelector(), control.getLayoutName()}) {
        if (name.empty()) continue;
        for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
            if (screen.find({.text = name, .ordinal = ordinal}) != &control) continue;
            return ordinal == 1 ? name : fmt::format("{}#{}", name, ordinal);
        }
    }
    const std::string caption = textsIn(control);
    if (!caption.empty() && caption.find('\n') == caption.npos) {
        for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
            if (!isInside(screen.find({.text = caption, .isCaption = true, .ordinal = ordinal}), &control))
                continue;
            return ordinal == 1 ? inQuotes(caption) : fmt::format("{}#{}", inQuotes(caption), ordinal);
        }
    }
    const Point point = screen.pointOf(&control);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

/// The words that a journey would use for a field: its name or at last its place.
std::string targetOfField(const Screen& screen, const engine::TextField& field) {
    constexpr int furthest = 10;
    if (const std::string& name = field.getLayoutName(); !name.empty()) {
        for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
            if (screen.find({.text = name, .ordinal = ordinal}) == &field)
                return ordinal == 1 ? name : fmt::format("{}#{}", name, ordinal);
        }
    }
    const Point point = screen.pointOf(&field);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

/// A short line of the kind that the field takes.
std::string_view sampleLine(engine::InputMode mode) {
    using engine::InputMode;
    if (mode == InputMode::number || mode == InputMode::phone || mode == InputMode::decimal) return "12";
    if (mode == InputMode::email || mode == InputMode::url || mode == InputMode::ascii) return "abc12";
    return "你好呀";
}

/// For each window with empty fields, the steps that type a line into each of them, as a mail needs its
/// recipient, title and text.
std::map<std::string, std::vector<std::string>> typingOf(const Screen& screen) {
    std::map<std::string, std::vector<std::string>> typing;
    for (const Node* node : screen.frontFirst()) {
        const auto* field = dynamic_cast<const engine::TextField*>(node);
        if (!field || !field->getText().empty()) continue;
        std::vector<std::string>& steps = typing[windowOf(*field)];
        steps.insert(steps.begin(), {"tap " + targetOfField(screen, *field),
                                     "type " + inQuotes(sampleLine(field->getInputMode()))});
    }
    return typing;
}

bool sendsTheField(const Tappable& control, std::string_view caption) {
    return std::ranges::any_of(sendsWhatIsTyped, [&](std::string_view word) {
        return caption.find(word) != caption.npos || control.getSelector().find(word) != std::string::npos;
    });
}

std::string joined(const std::vector<std::string>& words, std::string_view between) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
    return text;
}

std::vector<std::string> without(const std::vector<std::string>& some,
                                 const std::vector<std::string>& others) {
    std::vector<std::string> left;
    for (const std::string& one : some) {
        if (std::ranges::find(others, one) == others.end()) left.push_back(one);
    }
    return left;
}

/// The nodes whose lines differ.
std::set<std::string> changedParts(const std::vector<std::string>& first,
                                   const std::vector<std::string>& second) {
    std::set<std::string> parts;
    for (const std::string& line : without(first, second)) parts.insert(line.substr(0, line.find(' ')));
    for (const std::string& line : without(second, first)) parts.insert(line.substr(0, line.find(' ')));
    return parts;
}

/// Where a tap is among the steps that played it: the replies held back for it stand around it (`hold
/// replies`, `release replies`), and a wait that stands for a tap is its last step.
size_t tapAmong(const std::vector<std::string>& steps, const std::string& tap) {
    const auto found = std::ranges::find(steps, tap);
    return static_cast<size_t>(found != steps.end() ? found - steps.begin() : std::ssize(steps) - 1);
}

class Crawler {
public:
    explicit Crawler(const Options& options) : options_(options) {}
    ~Crawler() { end(); }

    void crawl(const Opening& opening);
    /// Each push that the sandbox offers, from the home page: the windows that it opens have a way in, and
    /// are crawled as the others are.
    void push();
    void write(const std::filesystem::path& folder) const;

private:
    void end() {
        journey_.reset();
        data_.reset();
    }
    /// A game of its own, with nothing of the last one, played along the place's path.
    bool reach(const Place& place);
    bool isAt(const Place& place) const { return known_ && here_ == place.path && opening_ == place.opening; }
    Look look();
    /// What the sandbox keeps of the player.
    std::string player();
    /// From here on, the requests that the tap or the back key sends count for it, and those that the game
    /// sends on its own do not.
    void beginAct();
    /// The requests of the act since the last look, but for the heartbeat, which are then forgotten.
    std::vector<std::string> takeRequests();
    /// Whether the requests sent changed what the player has since the place was reached.
    bool hasChangedPlayer(const std::vector<std::string>& sent);
    std::vector<Act> actsHere(const Place& place);
    /// Of the bar's buttons whose touch an unseen shield took, those that the next frame still draws
    /// undimmed under it.
    void noteBarsUnderShields(const Place& place, const std::vector<BarUnderAShield>& bars);
    /// The pictures and captions of each control on the screen.
    static std::map<const Tappable*, std::string> facesOfControls();
    /// The steps of the controls drawn otherwise than then, or new.
    static std::set<std::string> redrawnSince(const std::map<const Tappable*, std::string>& faces);
    /// The pushes of the next hours of the feature whose window it is.
    void addHours(const Place& place, const std::string& window, std::vector<Act>& acts) const;
    /// New keys for the feature window's controls and its door once an hour has come or the player changed.
    static void renewSinceTheDoor(const Place& place, std::vector<Act>& acts);
    /// New keys for the controls of the windows that a push from the home page drew anew.
    static void renewSinceThePush(const Place& place, std::vector<Act>& acts);
    /// Whether the control asked the player to confirm, or opened a window where a control did.
    bool asksToConfirm(const std::string& control) const;
    /// Since a confirmed change: new keys for what asks to confirm, and for the doors of the windows that
    /// the change closed.
    void renewSinceConfirmed(const Place& place, Act& act) const;
    /// The doors and the confirmed change of the place after the tap.
    void noteDoors(const Place& place, const Act& act, const Look& still,
                   const std::vector<std::string>& opened, const std::vector<std::string>& closed,
                   bool changedPlayer, Place& next) const;
    /// What the tap opened, and whether a confirm box.
    void noteBoxes(const Act& act, const std::vector<std::string>& opened);
    /// A new key for a window's lone control that the last taps only redrew: the next tap may do more.
    static void tapOn(const Place& place, std::vector<Act>& acts);
    /// Taps it and notes what it did; false, with nothing noted, where it cannot be done in a game that is
    /// not fresh (the way back, or a finger put down elsewhere, left it hidden: the reward bar closed).
    bool play(const Place& place, const Act& act);
    /// Waits, as a player does, until a window opens or closes by itself, or that long; answers the step.
    /// `since` is the game time that has passed already since the step before, which the step counts too.
    /// With `toOpen`, a window that only goes by itself meanwhile (a war's begin cartoon) ends no wait.
    std::string waitForAWindow(float longest, float since = 0, bool toOpen = false);
    /// Runs a tap's steps with its replies kept back, as a slow network or an impatient player meets them:
    /// for the crawl's seconds, or until the wait box has given up and the back key is pressed. Adds the
    /// steps that replay it to `steps`, and answers the requests of the tap.
    std::vector<std::string> tapWithLateReplies(std::vector<std::string>& steps);
    /// After late replies: a wait box that is still up once every reply is in, and for how long.
    void noteWaitBoxLeft(const std::string& window, const std::string& where);
    /// Plays the fight on the screen to its end as a player can, by its skip where it offers one and by
    /// waiting where not, until its result window shows or it leaves; answers the journey steps taken.
    std::vector<std::string> playOutFight();
    /// Plays a tap out round after round, after its first, as `playedInRounds` says; answers the steps.
    /// `begun` are the windows that the first round began at.
    std::vector<std::string> playRounds(const Act& act, const std::vector<std::string>& begun);
    /// The wait for what the server answers a moment after the tap, where it does so, as its step.
    std::vector<std::string> waitForAnswer(const Act& act);
    /// Crawled later, from a fresh start, when it offers what the crawl has not done yet.
    void queueIfNew(const Place& place);
    /// Back at the place with the back key, where it leads there.
    void comeBack(const Place& place, const Look& there);
    /// The windows on the screen, or those seen then, reached at the place.
    void noteWindows(const Place& place, const std::string& from, const std::string& how,
                     std::optional<Look> then = {});
    /// The places still to go, breadth first.
    void goOn(bool fromHome);

    const Options& options_;
    /// What the game sends on its own, at its start or by its clocks, while the crawl taps.
    RequestsOfATap requestsOfATap_;
    std::unique_ptr<TemporaryFolder> data_;
    std::unique_ptr<Journey> journey_;
    const Opening* opening_ = nullptr;
    std::vector<std::string> here_;
    bool known_ = false;
    /// Whether the game is as its path left it, with no tap or touch since.
    bool fresh_ = false;
    /// Whether no game time has passed since the path was played but the settling after its last step.
    bool justReached_ = false;
    /// Whether the fingers put down at the controls in the last look at them changed the controls shown.
    bool probesChanged_ = false;
    /// The frame at which the steps of the place's path had all run.
    int64_t pathEnded_ = 0;
    Look placeLook_;
    std::string placePlayer_;
    size_t errorsSeen_ = 0;
    bool drawing_ = false;

    std::deque<Place> queue_;
    std::set<std::string> promised_;
    std::set<std::string> done_;
    /// The kinds of caption-less rows told apart, by list.
    std::map<std::string, std::set<std::string>> kinds_;
    /// The windows of the home page, which no tap of a path opens.
    std::set<std::string> homeWindows_;
    /// The controls, by their keys but for a choice, that answered a tap with a toast: what they say may
    /// differ once something else is chosen.
    std::set<std::string> toasted_;
    /// The controls tapped, by their keys but for a choice.
    std::set<std::string> tapped_;
    /// The controls that opened a confirm box, the windows that hold one, and what each control opened.
    std::set<std::string> boxes_;
    std::set<std::string> boxesIn_;
    std::map<std::string, std::set<std::string>> opens_;
    /// Each window class, with the opening and steps of its shortest path.
    std::map<std::string, std::string> reached_;
    std::map<std::string, std::string> pushed_;
    /// The map: each window, from the window and by the tap of its shortest path, and its depth.
    std::map<std::string, std::tuple<std::string, std::string, size_t>> wayIn_;
    std::vector<std::string> controls_;
    std::vector<std::string> findings_;
    int taps_ = 0;
    int starts_ = 0;
};

bool Crawler::reach(const Place& place) {
    end();
    data_ = std::make_unique<TemporaryFolder>();
    mountFolders(options_.assets, data_->path());
    journey_ = std::make_unique<Journey>(options_, nullptr);
    // A toast takes the lost-connection box away for a moment, as the monkey finds.
    journey_->log().expectError("came before the login");
    // What the game paints for itself, such as the WeChat card, needs the renderer that a shot brings.
    if (!drawing_) drawing_ = takeScreenshot().size().width > 0;
    errorsSeen_ = 0;
    ++starts_;
    known_ = false;
    try {
        for (const std::string& step : place.opening->steps) runStep(*journey_, Line(step));
        // Each step waits for what it aims at to be there and still, as a journey's does.
        for (size_t at = 0; at < place.path.size(); ++at) {
            for (const auto& [before, frames] : place.stoodAt) {
                for (int64_t frame = 0; before == at && frame < frames; ++frame) journey_->runFrame();
            }
            const std::string& step = place.path[at];
            runStep(*journey_, Line(step));
            // A feature's next hour at its window; a push from the home page is followed by its wait.
            if (step.starts_with("push ") && &step != &place.path.front()) journey_->wait(hourSettleSeconds);
        }
        pathEnded_ = journey_->framesRun();
        journey_->waitForReplies();
        journey_->wait(settleSeconds);
    } catch (const Failure& failure) {
        fmt::print(stderr, "crawl: {} {} does not replay: {}\n", place.opening->name,
                   joined(place.path, ", "), failure.what());
        return false;
    }
    opening_ = place.opening;
    here_ = place.path;
    known_ = true;
    fresh_ = true;
    justReached_ = true;
    placeLook_ = look();
    placePlayer_ = player();
    return true;
}

Look Crawler::look() {
    Look seen;
    const Screen screen;
    seen.windows = screen.windows();
    // A class of a file's own is named as the code names it.
    for (std::string& window : seen.windows) {
        constexpr std::string_view anonymous = "(anonymous namespace)::";
        for (size_t at; (at = window.find(anonymous)) != std::string::npos;)
            window.erase(at, anonymous.size());
    }
    if (Scene* scene = engine::runningScene()) seen.windows.insert(seen.windows.begin(), classOf(*scene));
    // A selection drawn as a box, as the bag icons' frame, changes what is drawn as much as a picture does.
    seen.drawn = whatIsDrawn({}, Boxes::drawn);
    if (Scene* scene = engine::runningScene(); scene && runningSceneHas(Tag::toast)) {
        Node* toast = scene->getChildByTag(Tag::toast);
        seen.toast = toast;
        seen.toastText = textsIn(*toast);
        seen.toastClass = classOf(*toast);
        if (const auto shown = std::ranges::find(seen.windows, seen.toastClass); shown != seen.windows.end())
            seen.windows.erase(shown);
    }
    return seen;
}

std::string Crawler::player() {
    sandbox::Player* player = journey_->sandbox().server().findOnline([](sandbox::Player&) { return true; });
    return player ? player->save() : std::string();
}

std::vector<std::string> Crawler::takeRequests() {
    std::vector<MessageId> seen;
    for (const sandbox::SeenRequest& request : journey_->requests()) {
        if (request.id != AccountHeart::id) seen.push_back(request.id);
    }
    journey_->forgetRequests();
    std::vector<std::string> sent;
    for (const MessageId id : requestsOfATap_.ofTheTap(std::move(seen))) sent.push_back(std::to_string(id));
    return sent;
}

void Crawler::beginAct() {
    journey_->forgetRequests();
    requestsOfATap_.begin();
}

bool Crawler::hasChangedPlayer(const std::vector<std::string>& sent) {
    return !sent.empty() && player() != placePlayer_;
}

std::vector<Act> Crawler::actsHere(const Place& place) {
    const Choice& choice = place.choice;
    std::vector<Act> acts;
    const Screen screen;
    // A finger put down at each control: what hears every touch first, as the reward bar that closes at one
    // elsewhere, may be left otherwise than the path leaves it.
    fresh_ = false;
    const auto typed = typingOf(screen);
    const std::string party = partySaid();
    std::vector<BarUnderAShield> bars;
    const std::string beneath = windowBeneathSaid();
    const CountOnTheMap counting = countOnTheMap(screen);
    for (const Tappable* control : screen.controls()) {
        const Reach reach = reachOf(screen, *control);
        if (!reach.unseenShield.empty() && isOfABar(*control))
            bars.push_back({control, targetOf(screen, *control), reach.unseenShield});
        if (!reach.reached) continue;
        Act act;
        act.window = windowOf(*control);
        act.caption = textsIn(*control);
        act.isOn = control->isSelected();
        const std::string target = targetOf(screen, *control);
        act.step = "tap " + target;
        // A row of a list is told from the others by its caption, or by its pictures where it has none; a
        // button elsewhere by its place, and by the row chosen before where it acts on that.
        const std::string name = !control->getSelector().empty() ? control->getSelector() : classOf(*control);
        // The rows of one kind do otherwise in another window's list, as an item row's 强化 does for the
        // trainer's equipment.
        const ScrollView* inList = control->findAncestor<ScrollView>();
        const std::string listWindow = inList ? windowOf(*inList) : std::string();
        const std::string row = listWindow == act.window ? act.window : listWindow + " " + act.window;
        act.isPlainRow = inList && act.caption.empty();
        act.windows = windowsOf(*control);
        if (act.isPlainRow) {
            const std::string list = fmt::format("{} {}", row, name);
            std::string kind = picturesIn(*control);
            if (kind.empty()) kind = faceOfTheCell(*control, *inList);
            if (kind.empty()) kind = target;
            std::set<std::string>& kinds = kinds_[list];
            if (kinds.size() < kindsOfAList) kinds.insert(kind);
            act.key = kinds.contains(kind) ? fmt::format("{} {}", list, kind) : list;
            act.plainKey = act.key;
        } else if (inList) {
            act.key = fmt::format("{} {} {}", row, name, act.caption);
            act.plainKey = act.key;
            // The rows that the tap before drew anew, as an event's once its entry is chosen, are other rows.
            if (choice.redrawn.contains(act.step) && holdsTheChooser(choice, act))
                act.key += " with " + choice.row;
        } else {
            act.key = fmt::format("{} {}", partOf(*control), target);
            // A confirm box's buttons do what it asks, which differs from one box to the next, as the Hua
            // Rong tower's fight begins only at its box's 确定.
            if (act.window.starts_with(confirmBox)) {
                if (const auto* box = control->findAncestor<Zan_LayerWindow>())
                    act.key += " " + textsIn(*box);
            }
            act.isIcon = act.caption.empty();
            act.plainKey = act.key;
            if (!choice.carried && actsOnTheChoice(act.caption) &&
                std::ranges::find(choice.windows, act.window) != choice.windows.end())
                act.key += " with " + choice.row;
            // What the choice drew anew, and what answered with a toast before, as a put-in that said there
            // was nothing to put in, or the coin cat's change before its switch to ten at once.
            else if ((choice.redrawn.contains(act.step) || toasted_.contains(act.plainKey)) &&
                     holdsTheChooser(choice, act))
                act.key += " with " + choice.row;
        }
        if (!isOfABar(*control)) renewSinceConfirmed(place, act);
        if (std::ranges::find(byTheParty, act.window) != std::end(byTheParty)) act.key += party;
        if (std::ranges::find(byTheWindowBeneath, act.window) != std::end(byTheWindowBeneath))
            act.key += beneath;
        if (counting.map && isInside(control, counting.map) && !isInside(control, counting.count))
            act.key += counting.said;
        if (std::ranges::find(tappedTwice, act.window + " " + act.step) != std::end(tappedTwice) &&
            timesAtTheEnd(place.path, act.step) == 1)
            act.key += " again";
        // Where its window has an empty field, a send or confirm is tapped once more with a line typed.
        if (const auto typing = typed.find(act.window);
            typing != typed.end() && sendsTheField(*control, act.caption)) {
            Act withLine = act;
            withLine.key += " typed";
            withLine.typing = typing->second;
            acts.push_back(std::move(act));
            acts.push_back(std::move(withLine));
            continue;
        }
        const auto rounds = std::ranges::find(playedInRounds, act.window + " " + act.step, &Rounds::control);
        acts.push_back(std::move(act));
        if (rounds != std::end(playedInRounds)) {
            // Once wherever it shows: what was chosen before it makes no other rounds.
            Act inRounds = acts.back();
            inRounds.key = inRounds.key.substr(0, inRounds.key.find(" with ")) + std::string(inRoundsSaid);
            inRounds.rounds = rounds->most;
            acts.push_back(std::move(inRounds));
        }
    }
    for (const WindowButton& button : windowButtons(screen)) {
        const std::string window = classOf(*button.window);
        acts.push_back({.key = fmt::format("{} {}", window, button.target),
                        .step = "tap " + button.target,
                        .window = window,
                        .caption = textsIn(*button.window)});
    }
    probesChanged_ = Screen().controls() != screen.controls();
    // A page further down or along each list that goes on.
    std::set<const ScrollView*> lists;
    for (const Tappable* control : screen.controls()) {
        const ScrollView* list = control->findAncestor<ScrollView>();
        if (!list || !lists.insert(list).second) continue;
        const bool sideways = list->getDirection() == engine::ScrollDirection::horizontal;
        const Point offset = list->getOffset();
        const bool goesOn =
            sideways ? offset.x > list->minOffset().x + 1 : offset.y < list->maxOffset().y - 1;
        if (!goesOn) continue;
        const engine::Size view = list->getContentSize();
        const int page = static_cast<int>(
            std::ranges::count_if(here_, [](const std::string& step) { return step.starts_with("drag "); }));
        if (page >= pagesOfAList) continue;
        Act act;
        act.window = windowOf(*list);
        act.isPage = true;
        const std::string target = targetOf(screen, *control);
        act.step = sideways ? fmt::format("drag {} by {:.0f},0", target, -0.7f * view.width)
                            : fmt::format("drag {} by 0,{:.0f}", target, 0.7f * view.height);
        act.key = fmt::format("{} list of {} page {}", act.window,
                              control->getSelector().empty() ? classOf(*control) : control->getSelector(),
                              page + 1);
        acts.push_back(std::move(act));
    }
    if (!screen.windows().empty()) {
        const std::string front = screen.windows().back();
        acts.push_back({.key = front + " back", .step = "back", .window = front});
    }
    // A feature's window that the player can tap, not one under a pop-up.
    for (const std::string& window : std::views::reverse(screen.windows())) {
        if (!hoursOf(window) ||
            std::ranges::none_of(acts, [&](const Act& act) { return act.window == window; }))
            continue;
        addHours(place, window, acts);
        break;
    }
    // A countdown on the screen, waited out once for each way to it; a push from the home page is one step
    // with the wait after it.
    const bool isAPush = place.path.size() == 2 && place.path.front().starts_with("push ");
    const std::string stepBefore = place.path.empty() ? "(home)"
                                   : isAPush          ? place.path.front()
                                                      : place.path.back();
    for (const std::string& window : screen.windows()) {
        if (std::ranges::find(waitedOut, window) == std::end(waitedOut)) continue;
        const bool byBeneath = std::ranges::find(byTheWindowBeneath, window) != std::end(byTheWindowBeneath);
        acts.push_back(
            {.key = fmt::format("{}{} waited out after {}", window, byBeneath ? beneath : "", stepBefore),
             .window = window,
             .isWait = true});
    }
    renewSinceTheDoor(place, acts);
    renewSinceThePush(place, acts);
    tapOn(place, acts);
    noteBarsUnderShields(place, bars);
    return acts;
}

void Crawler::renewSinceThePush(const Place& place, std::vector<Act>& acts) {
    if (place.redrawnByThePush.empty()) return;
    for (Act& act : acts) {
        if (!act.isHour && place.redrawnByThePush.contains(act.window))
            act.key += " after " + place.path.front();
    }
}

void Crawler::noteBarsUnderShields(const Place& place, const std::vector<BarUnderAShield>& bars) {
    if (bars.empty()) return;
    // A pop-up pushed in the last frame stands over the bar at home until the bars' host lays the bar under
    // it on the next frame's tick, covered by its shield, and dimmed once its shade has come in: the player
    // sees that frame.
    journey_->runFrame();
    const Screen screen;
    const std::string where =
        fmt::format("{}: {}", place.opening->name, place.path.empty() ? "(home)" : joined(place.path, ", "));
    for (const BarUnderAShield& bar : bars) {
        const bool bright = bar.control && bar.control->isRunning() && isOfABar(*bar.control) &&
                            !reachOf(screen, *bar.control).unseenShield.empty() &&
                            !screen.isCovered(bar.control.get());
        const std::optional<float> brightness =
            bright && drawing_ ? screen.brightnessOf(bar.control.get()) : std::nullopt;
        if (!bright || (brightness && *brightness < Screen::dimmed)) {
            fmt::print(stderr, "crawl: the bar's {} under {} is covered or dimmed in the next frame ({})\n",
                       bar.target, bar.shield, where);
            continue;
        }
        // A player sees the bar undimmed and taps it in vain.
        findings_.push_back(fmt::format("bar under a shield: {} tap {} under {}  ({})",
                                        windowOf(*bar.control), bar.target, bar.shield, where));
    }
}

void Crawler::tapOn(const Place& place, std::vector<Act>& acts) {
    for (Act& act : acts) {
        if (!act.isControl()) continue;
        act.isAlone = std::ranges::count_if(acts, [&](const Act& other) {
                          return other.isControl() && other.window == act.window;
                      }) == 1;
        if (act.isAlone && act.key == place.tappedOn)
            act.key += fmt::format("{}{}", tappedOnSaid, place.timesOn);
    }
}

constexpr std::string_view sinceSaid = " since ";

bool Crawler::asksToConfirm(const std::string& control) const {
    if (boxes_.contains(control)) return true;
    const auto opens = opens_.find(control);
    return opens != opens_.end() && std::ranges::any_of(opens->second, [&](const std::string& window) {
               return boxesIn_.contains(window);
           });
}

void Crawler::renewSinceConfirmed(const Place& place, Act& act) const {
    const Confirmed& confirmed = place.confirmed;
    if (confirmed.change.empty()) return;
    const bool inTheFeature = std::ranges::any_of(
        act.windows, [&](const std::string& window) { return confirmed.windows.contains(window); });
    if ((inTheFeature && asksToConfirm(act.plainKey)) || confirmed.doors.contains({act.window, act.step}))
        act.key += fmt::format("{}{}", sinceSaid, confirmed.change);
}

void Crawler::noteDoors(const Place& place, const Act& act, const Look& still,
                        const std::vector<std::string>& opened, const std::vector<std::string>& closed,
                        bool changedPlayer, Place& next) const {
    next.doors = place.doors;
    for (const std::string& window : closed) next.doors.erase(window);
    for (const std::string& window : opened) {
        if (!homeWindows_.contains(window)) next.doors[window] = {act.window, act.step};
    }
    next.confirmed = place.confirmed;
    if (act.key.find(sinceSaid) != std::string::npos)
        next.confirmed.windows.insert(opened.begin(), opened.end());
    if (!changedPlayer || !act.window.starts_with(confirmBox)) return;
    Confirmed confirmed{.change = act.plainKey};
    for (const std::string& window : still.windows) {
        if (place.doors.contains(window) && !window.starts_with(confirmBox)) confirmed.windows.insert(window);
    }
    for (const std::string& window : closed) {
        if (const auto door = place.doors.find(window); door != place.doors.end())
            confirmed.doors.insert(door->second);
    }
    next.confirmed = std::move(confirmed);
}

void Crawler::noteBoxes(const Act& act, const std::vector<std::string>& opened) {
    if (!act.isControl()) return;
    opens_[act.plainKey].insert(opened.begin(), opened.end());
    if (std::ranges::any_of(opened,
                            [](const std::string& window) { return window.starts_with(confirmBox); })) {
        boxes_.insert(act.plainKey);
        boxesIn_.insert(act.window);
    }
}

void Crawler::renewSinceTheDoor(const Place& place, std::vector<Act>& acts) {
    const Hours& hours = place.hours;
    // Once an hour has come, what the feature's window and the way into it do is new. So it is once the
    // player has changed there before any hour (a sign-up: the world king's door then leads to his
    // battlefield). The windows that they open are new windows, or the same as before.
    std::string since;
    std::string window;
    if (!hours.pushed.empty()) {
        since = " at " + hoursSaid(hours.pushed);
        window = hours.pushedAt.back();
    } else if (hours.door && hours.changes > 0) {
        since = " changed";
        window = hours.window;
    }
    if (since.empty()) return;
    for (Act& act : acts) {
        const bool isDoor = hours.door && act.step == place.path[*hours.door];
        if (!act.isHour && (act.window == window || isDoor)) act.key += since;
    }
}

std::map<const Tappable*, std::string> Crawler::facesOfControls() {
    std::map<const Tappable*, std::string> faces;
    for (const Tappable* control : Screen().controls())
        faces[control] = picturesIn(*control) + " " + textsIn(*control);
    return faces;
}

std::set<std::string> Crawler::redrawnSince(const std::map<const Tappable*, std::string>& faces) {
    std::set<std::string> steps;
    const Screen screen;
    for (const Tappable* control : screen.controls()) {
        const auto then = faces.find(control);
        if (then == faces.end() || then->second != picturesIn(*control) + " " + textsIn(*control))
            steps.insert("tap " + targetOf(screen, *control));
    }
    return steps;
}

void Crawler::addHours(const Place& place, const std::string& window, std::vector<Act>& acts) const {
    const FeatureHours* feature = hoursOf(window);
    if (!feature || place.path.empty()) return;
    const Hours& hours = place.hours;
    std::vector<std::string_view> here;
    for (size_t index = 0; index < hours.pushed.size(); ++index) {
        if (hours.pushedAt[index] == window) here.push_back(hours.pushed[index]);
    }
    std::set<std::string_view> offered;
    for (const Course& course : feature->courses) {
        if (course.size() <= here.size() || !std::equal(here.begin(), here.end(), course.begin())) continue;
        const std::string_view next = course[here.size()];
        if (!offered.insert(next).second) continue;
        std::vector<std::string> then = hours.pushed;
        then.emplace_back(next);
        // Where a change of the player makes the window new, the hours come anew after it.
        const std::string changes =
            feature->hasADoor ? fmt::format(" after {} changes", hours.changes) : std::string();
        acts.push_back({.key = fmt::format("{} push {}{}", window, hoursSaid(then), changes),
                        .step = fmt::format("push {}", next),
                        .window = window,
                        .isHour = true});
    }
}

void Crawler::noteWindows(const Place& place, const std::string& from, const std::string& how,
                          std::optional<Look> then) {
    Look seen = then ? std::move(*then) : look();
    if (!seen.toastClass.empty()) seen.windows.push_back(seen.toastClass);
    for (const std::string& window : seen.windows) {
        if (reached_.contains(window)) continue;
        reached_[window] = fmt::format("{}: {}", place.opening->name,
                                       place.path.empty() ? "(home)" : joined(place.path, ", "));
        if (!from.empty() && window != from) wayIn_[window] = {from, how, place.path.size()};
    }
}

bool Crawler::play(const Place& place, const Act& act) {
    const bool fresh = fresh_;
    fresh_ = false;
    justReached_ = false;
    // A wait counts the settling after the path in its own step.
    const int64_t stood = std::max<int64_t>(
        0, journey_->framesRun() - pathEnded_ - (act.isWait ? VirtualClock::framesIn(settleSeconds) : 0));
    const Look still = look();
    // What a choice draws anew, control by control.
    const std::map<const Tappable*, std::string> faces =
        act.isControl() ? facesOfControls() : decltype(faces)();
    beginAct();

    std::string outcome;
    std::vector<std::string> sent;
    // The steps from the place: what is typed first, and the tap.
    std::vector<std::string> steps = act.typing;
    if (!act.isWait) steps.push_back(act.step);
    const bool late = (options_.crawlLateSeconds > 0 || options_.crawlLeaves) && !act.isHour && !act.isWait;
    // The wait for what the tap leads to by itself, which is no part of the tap.
    std::string waited;
    const bool awaitedBefore = awaitsTheServer();
    // What the answer showed on the way: a window that goes by itself, as the coin cat's results of ten at
    // once, may be gone by the time the replies are in and the screen has settled.
    std::vector<std::string> meanwhile;
    journey_->setOnFrame([&] { windowsDrawn(meanwhile); });
    try {
        if (late)
            sent = tapWithLateReplies(steps);
        else
            for (const std::string& step : steps) runStep(*journey_, Line(step));
        // Timed from the end of the path, as its step replays it: what a count or a room brings a moment
        // after it has gone (the war's opening half a second after its room) is then there on the replay too.
        if (act.isWait) steps.push_back(waitForAWindow(longestCountdown, settleSeconds));
        journey_->waitForReplies();
        journey_->setOnFrame({});
        journey_->wait(act.isHour ? hourSettleSeconds : settleSeconds);
        journey_->waitForReplies();
        // A sign-up whose match the server is finding, or a flight set off: the player waits for the room or
        // for the island.
        if (!act.isWait && !awaitedBefore && awaitsTheServer())
            waited = waitForAWindow(longestWait, settleSeconds, true);
    } catch (const Failure& failure) {
        journey_->setOnFrame({});
        outcome = fmt::format("{}{}", cannotBeDone, failure.what());
        if (!fresh) return false;
    }
    // The steps after the tap: the wait for an answer that comes later, and a fight played out.
    std::vector<std::string> laterSteps;
    // What the tap showed before the answer: it may have gone by then, as an exploration's reward.
    const Look rightAfter = look();
    if (outcome.empty() && !fightOnScreen()) laterSteps = waitForAnswer(act);
    // A fight that the tap began is crawled as it stands, for its own controls, and then played out, so
    // that its result window and what that leads to are crawled too.
    if (!waited.empty()) laterSteps.insert(laterSteps.begin(), waited);
    const Vey_LayerFightScene* fight = fightOnScreen();
    const bool fought = fight && !fight->isOver() && outcome.empty();
    if (fought) {
        Place during = placeAfter(place, stood);
        during.path.insert(during.path.end(), steps.begin(), steps.end());
        during.path.insert(during.path.end(), laterSteps.begin(), laterSteps.end());
        queueIfNew(during);
        // Each step of the fight forgets the requests before it, as a journey's tap does.
        std::ranges::copy(takeRequests(), std::back_inserter(sent));
        try {
            std::ranges::copy(playOutFight(), std::back_inserter(laterSteps));
        } catch (const Failure& failure) {
            outcome = fmt::format("cannot be fought to its end: {}", failure.what());
        }
    }
    // The rounds after the first of a tap played out round after round.
    std::vector<std::string> roundSteps;
    if (act.rounds > 0 && outcome.empty() && journey_) {
        std::ranges::copy(takeRequests(), std::back_inserter(sent));
        try {
            roundSteps = playRounds(act, still.windows);
        } catch (const Failure& failure) {
            outcome = fmt::format("cannot be played out in rounds: {}", failure.what());
            roundSteps.clear();
        }
        std::ranges::copy(roundSteps, std::back_inserter(laterSteps));
    }
    ++taps_;
    known_ = false;
    constexpr int tapsBetweenNotes = 200;
    if (taps_ % tapsBetweenNotes == 0) write(options_.crawl);
    if (taps_ % tapsBetweenNotes == 0)
        fmt::print(stderr, "crawl: {} taps, {} games, {} windows, {} places to go\n", taps_, starts_,
                   reached_.size(), queue_.size());
    if (!journey_) return true;
    std::ranges::copy(takeRequests(), std::back_inserter(sent));
    const Look after = look();
    std::vector<std::string> opened = without(after.windows, still.windows);
    const std::vector<std::string> wentByThemselves = without(without(meanwhile, still.windows), opened);
    opened.insert(opened.end(), wentByThemselves.begin(), wentByThemselves.end());
    if (!laterSteps.empty()) {
        for (const std::string& window : without(rightAfter.windows, still.windows)) {
            if (std::ranges::find(opened, window) == opened.end()) opened.push_back(window);
        }
    }
    const std::vector<std::string> closed = without(still.windows, after.windows);
    const bool toasted =
        after.toast && (after.toast.get() != still.toast.get() || after.toastText != still.toastText);
    bool drawnChanged = false;
    if (opened.empty() && closed.empty() && !toasted && journey_) {
        // What changes on the screen by itself in that time does not count for the tap.
        std::set<std::string> changed = changedParts(still.drawn, after.drawn);
        journey_->wait(settleSeconds);
        for (const std::string& part : changedParts(after.drawn, look().drawn)) changed.erase(part);
        drawnChanged = !changed.empty();
    }

    std::vector<std::string> said;
    // A fight asked for again (再战) ends in the window that it left.
    if (fought) said.push_back("fights to the end");
    if (!opened.empty()) said.push_back("opens " + joined(opened, ", "));
    if (!closed.empty()) said.push_back("closes " + joined(closed, ", "));
    if (!sent.empty()) said.push_back("sends " + joined(sent, ","));
    if (toasted) said.push_back("toast " + inQuotes(after.toastText));
    // A tap that only changed what is drawn (a switch, a mode, a tab) leaves the game in another state than
    // its path names: the next control is tapped in a fresh game.
    const bool onlyDrawn = said.empty() && drawnChanged;
    if (onlyDrawn) said.push_back("changes what is drawn");
    // So does a switch that also tells the server (the adventure's 一键探险): what the player has is the
    // same, but not the game.
    const bool switched = opened.empty() && closed.empty() && drawnChanged && !fought;
    const bool changedPlayer = journey_ && hasChangedPlayer(sent);
    if (changedPlayer) said.push_back("changes what the player has");
    const bool failed = !outcome.empty();
    if (outcome.empty()) outcome = said.empty() ? "changes nothing drawn" : joined(said, "; ");

    Place next = placeAfter(place, stood);
    next.inRounds += tapsIn(roundSteps);
    next.path.insert(next.path.end(), steps.begin(), steps.end());
    const std::string where = fmt::format("{}: {}", place.opening->name, joined(next.path, ", "));
    next.path.insert(next.path.end(), laterSteps.begin(), laterSteps.end());
    const std::string tapped = joined(steps, ", ");
    if (act.isControl() || act.step == "back")
        controls_.push_back(fmt::format("{}  {}  ->  {}", act.window, tapped, outcome));

    const bool didNothing =
        opened.empty() && closed.empty() && sent.empty() && !toasted && !drawnChanged && !fought;
    if (act.isControl() && !act.isOn && didNothing && outcome == "changes nothing drawn")
        findings_.push_back(fmt::format("dead control: {} {}  ({})", act.window, tapped, where));
    // Its own window closed: a tab that puts another table in its window's place (超级进化) closes only that.
    const bool closedItsWindow = std::ranges::find(closed, act.window) != closed.end();
    if (promisesAnAct(act.caption) && opened.empty() && closedItsWindow && sent.empty() && !toasted)
        findings_.push_back(
            fmt::format("only closes: {} {} {}  ({})", act.window, tapped, inQuotes(act.caption), where));
    if (toasted && std::ranges::any_of(notOpen, [&](std::string_view word) {
            return after.toastText.find(word) != std::string::npos;
        }))
        findings_.push_back(
            fmt::format("not open: {} {} {}  ({})", act.window, tapped, inQuotes(after.toastText), where));
    if (late && !sent.empty()) noteWaitBoxLeft(act.window, where);
    const std::vector<std::string> errors = journey_->log().unexpectedErrors();
    for (size_t index = errorsSeen_; index < errors.size(); ++index)
        findings_.push_back(fmt::format("error: {}  ({})", errors[index], where));
    errorsSeen_ = errors.size();

    if (act.isHour) {
        next.hours.pushed.push_back(act.step.substr(act.step.find(' ') + 1));
        next.hours.pushedAt.push_back(act.window);
    }
    if (changedPlayer) ++next.hours.changes;
    noteDoors(place, act, still, opened, closed, changedPlayer, next);
    noteBoxes(act, opened);
    // The way into a feature's window, which leads elsewhere once its hour has come.
    if (const auto feature = std::ranges::find_if(opened,
                                                  [](const std::string& window) {
                                                      const FeatureHours* hours = hoursOf(window);
                                                      return hours && hours->hasADoor;
                                                  });
        !act.isHour && feature != opened.end()) {
        next.hours.door = place.path.size() + tapAmong(steps, act.step);
        next.hours.window = *feature;
        next.hours.changes = 0;
    }
    // The row just chosen, for its window's controls; a row that opens a window of its own chooses nothing
    // there.
    // An icon that only changed what is drawn chose a target or turned a page. So did any other control that
    // left its window open, opened none and changed nothing of the player's, but asked or drew anew: a tab,
    // a switch, a hub's entry that shows its event in the same window.
    tapped_.insert(act.plainKey);
    if (toasted) toasted_.insert(act.plainKey);
    const bool turnedThePage = act.isControl() && !act.isPlainRow && !failed && opened.empty() && !toasted &&
                               !fought && !changedPlayer && !didNothing &&
                               std::ranges::find(closed, act.window) == closed.end();
    if ((act.isPlainRow && opened.empty()) || (act.isIcon && onlyDrawn) || turnedThePage)
        // A control is chosen for itself, whatever was chosen before it.
        next.choice = {.row = act.key.substr(0, act.key.find(" with ")),
                       .windows = act.windows,
                       .redrawn = redrawnSince(faces)};
    else if (!place.choice.row.empty() && !opened.empty() &&
             (place.choice.carried || act.key.find(" with ") != std::string::npos))
        next.choice = {.row = place.choice.row, .windows = opened, .carried = true};
    if (onlyDrawn && act.isAlone && act.typing.empty() && place.timesOn < mostTapsOn) {
        next.tappedOn = act.key.substr(0, act.key.find(tappedOnSaid));
        next.timesOn = place.tappedOn == next.tappedOn ? place.timesOn + 1 : 1;
    }
    const std::string how = act.step.substr(act.step.find(' ') + 1);
    if (!laterSteps.empty()) {
        Place tapped{place.opening, place.path};
        tapped.path.insert(tapped.path.end(), steps.begin(), steps.end());
        noteWindows(tapped, act.window, how, rightAfter);
    }
    if (!wentByThemselves.empty()) {
        Place tapped{place.opening, place.path};
        tapped.path.insert(tapped.path.end(), steps.begin(), steps.end());
        noteWindows(tapped, act.window, how, Look{.windows = wentByThemselves});
    }
    noteWindows(next, act.window, how);

    // A screen that offers what the crawl has not done yet is crawled later, from a fresh start; a step that
    // could not be done leads nowhere.
    if (!outcome.starts_with(cannotBeDone)) queueIfNew(next);
    if (!changedPlayer && !switched && !act.isHour && !act.isWait) comeBack(place, after);
    return true;
}

std::vector<std::string> Crawler::tapWithLateReplies(std::vector<std::string>& steps) {
    constexpr std::string_view hold = "hold replies", release = "release replies";
    runStep(*journey_, Line(hold));
    for (const std::string& step : steps) runStep(*journey_, Line(step));
    std::vector<std::string> sent = takeRequests();
    if (sent.empty()) {
        journey_->sandbox().holdReplies(false);
        return sent;
    }
    std::vector<std::string> then;
    if (options_.crawlLeaves) {
        // The player waits for as long as the wait box does, and no longer.
        const int longest = static_cast<int>(Zan_Message::waitLasts(Zan_Message::longestWaitSeconds)) + 1;
        int waited = 0;
        for (; waited < longest && HeldUnderWait::waitBoxIsUp(); ++waited) journey_->wait(1);
        if (waited > 0) then.push_back(fmt::format("wait {}", waited));
        then.emplace_back("back");
        runStep(*journey_, Line("back"));
    } else {
        then.push_back(fmt::format("wait {:g}", options_.crawlLateSeconds));
        journey_->wait(static_cast<float>(options_.crawlLateSeconds));
    }
    std::ranges::copy(takeRequests(), std::back_inserter(sent));
    runStep(*journey_, Line(release));
    steps.insert(steps.begin(), std::string(hold));
    std::ranges::copy(then, std::back_inserter(steps));
    steps.emplace_back(release);
    return sent;
}

void Crawler::noteWaitBoxLeft(const std::string& window, const std::string& where) {
    if (!journey_ || !HeldUnderWait::waitBoxIsUp()) return;
    // How long it stands on once every reply is in: a box that gives up by itself before the longest wait
    // has passed is named with its seconds, one that stays beyond it is left for good.
    const int longest = static_cast<int>(Zan_Message::waitLasts(Zan_Message::longestWaitSeconds)) + 1;
    int stood = 0;
    for (; stood < longest && HeldUnderWait::waitBoxIsUp(); ++stood) journey_->wait(1);
    findings_.push_back(
        stood < longest ? fmt::format("wait box after the replies: {} for {} s  ({})", window, stood, where)
                        : fmt::format("wait box left: {}  ({})", window, where));
}

void Crawler::queueIfNew(const Place& place) {
    if (tapsIn(place.path) - place.inRounds > deepest) return;
    bool offersMore = false;
    const std::vector<Act> acts = actsHere(place);
    for (const Act& more : acts) {
        if (!done_.contains(more.key) && promised_.insert(more.key).second) offersMore = true;
    }
    // After a choice, a control beside it that is still to be tapped where the choice was made may answer
    // with a toast there, and then otherwise here: its key here is known only once it has been tapped.
    offersMore = offersMore || std::ranges::any_of(acts, [&](const Act& more) {
                     return more.isControl() && !tapped_.contains(more.plainKey) &&
                            holdsTheChooser(place.choice, more);
                 });
    if (offersMore) queue_.push_back(place);
}

std::vector<std::string> Crawler::playOutFight() {
    std::vector<std::string> steps;
    float waited = 0;
    const auto wait = [&](float seconds) {
        journey_->wait(seconds);
        waited += seconds;
    };
    const auto noteWait = [&] {
        if (waited > 0) steps.push_back(fmt::format("wait {:g}", waited));
        waited = 0;
    };
    bool skipped = false;
    for (float spent = 0; spent < longestFight; spent += fightLookSeconds) {
        const Vey_LayerFightScene* fight = fightOnScreen();
        if (!fight || fight->isOver()) break;
        if (!skipped) {
            const Screen screen;
            const std::vector<Tappable*> controls = screen.controls();
            const auto skip = std::ranges::find_if(controls, [&](const Tappable* control) {
                return isInside(control, fight) && textsIn(*control).find(skipWords) != std::string::npos;
            });
            if (skip != controls.end()) {
                noteWait();
                const std::string step = "tap " + targetOf(screen, **skip);
                runStep(*journey_, Line(step));
                journey_->waitForReplies();
                steps.push_back(step);
                skipped = true;
                continue;
            }
        }
        wait(fightLookSeconds);
    }
    // The result window comes a moment after the end; some fights end without one.
    const size_t windowsAtTheEnd = Screen().windows().size();
    for (float spent = 0; spent < resultSeconds && fightOnScreen(); spent += fightLookSeconds) {
        if (Screen().windows().size() > windowsAtTheEnd) break;
        wait(fightLookSeconds);
    }
    noteWait();
    journey_->waitForReplies();
    return steps;
}

std::vector<std::string> Crawler::playRounds(const Act& act, const std::vector<std::string>& begun) {
    std::vector<std::string> steps;
    constexpr int backKeys = 3;
    for (int round = 1;; ++round) {
        // From the round's result back to the window of the tap, as a player leaves it.
        for (int press = 0; press < backKeys && !Screen().showsWindow(act.window); ++press) {
            runStep(*journey_, Line("back"));
            steps.emplace_back("back");
            journey_->waitForReplies();
            journey_->wait(settleSeconds);
        }
        // A round that led elsewhere is the last: what it shows is what the rounds were for.
        if (round == act.rounds || !Screen().showsWindow(act.window) ||
            !without(look().windows, begun).empty())
            break;
        runStep(*journey_, Line(act.step));
        steps.push_back(act.step);
        journey_->waitForReplies();
        journey_->wait(settleSeconds);
        journey_->waitForReplies();
        if (fightOnScreen()) std::ranges::copy(playOutFight(), std::back_inserter(steps));
    }
    return steps;
}

std::vector<std::string> Crawler::waitForAnswer(const Act& act) {
    const auto answer = std::ranges::find(laterAnswers, act.window, &LaterAnswer::window);
    if (answer == std::end(laterAnswers) || player() == placePlayer_) return {};
    const auto hasEnded = [&] {
        return fightOnScreen() || (!answer->endsIn.empty() && Screen().showsWindow(answer->endsIn));
    };
    float waited = 0;
    while (!hasEnded() && waited < answer->seconds) {
        journey_->wait(fightLookSeconds);
        waited += fightLookSeconds;
    }
    journey_->waitForReplies();
    return {fmt::format("wait {:g}", waited)};
}

std::string Crawler::waitForAWindow(float longest, float since, bool toOpen) {
    const std::vector<std::string> before = look().windows;
    float waited = since;
    const auto waits = [&] {
        const std::vector<std::string> now = look().windows;
        return toOpen ? without(now, before).empty() : now == before;
    };
    while (waited < longest && waits()) {
        journey_->wait(fightLookSeconds);
        waited += fightLookSeconds;
    }
    return fmt::format("wait {:g}", waited);
}

void Crawler::comeBack(const Place& place, const Look& there) {
    Look now = there;
    constexpr int backKeys = 3;
    beginAct();
    try {
        for (int press = 0; press < backKeys && now.windows != placeLook_.windows; ++press) {
            if (!pressBackKey().taken) break;
            journey_->waitForReplies();
            journey_->wait(settleSeconds);
            now = look();
        }
    } catch (const Failure& failure) {
        // The next tap starts afresh.
        fmt::print(stderr, "crawl: {} {}: the back key: {}\n", place.opening->name, joined(place.path, ", "),
                   failure.what());
        return;
    }
    if (now.windows != placeLook_.windows || hasChangedPlayer(takeRequests())) return;
    // The same windows again need not hold what was chosen there: the coin cat's page, left and opened
    // again, is back at one change at a time. Where a choice was made, the place is there again only as it
    // was drawn, but for a toast, which goes by itself.
    const std::vector<std::string> drawn =
        now.toastClass.empty() ? now.drawn : whatIsDrawn({now.toastClass}, Boxes::drawn);
    if (!place.choice.row.empty() && !changedParts(placeLook_.drawn, drawn).empty()) return;
    known_ = true;
    here_ = place.path;
}

void Crawler::crawl(const Opening& opening) {
    // Each player has the whole game to see: what the last one tapped counts for nothing here.
    done_.clear();
    promised_.clear();
    kinds_.clear();
    toasted_.clear();
    tapped_.clear();
    boxes_.clear();
    boxesIn_.clear();
    opens_.clear();
    queue_.push_back({&opening, {}});
    goOn(true);
}

void Crawler::goOn(bool fromHome) {
    bool first = fromHome;
    while (!queue_.empty()) {
        const Place place = queue_.front();
        queue_.pop_front();
        if (!isAt(place) && !reach(place)) continue;
        if (place.path.empty()) homeWindows_.insert(placeLook_.windows.begin(), placeLook_.windows.end());
        if (first) noteWindows(place, {}, {});
        first = false;
        const std::vector<Act> acts = actsHere(place);
        const bool probesChanged = probesChanged_;
        for (size_t index = 0; index < acts.size(); ++index) {
            const Act& act = acts[index];
            // The crawls that run side by side share out the home page's controls.
            if (place.path.empty() && index % options_.crawlShares != options_.crawlShare) continue;
            if (!done_.insert(act.key).second) continue;
            if (!isAt(place) && !reach(place)) break;
            // Where the fingers put down to see what each control reaches changed the screen (the reward bar
            // folds at a touch beside it), each is tapped in a fresh game, on the screen as its path leaves
            // it.
            if (probesChanged && !fresh_ && !reach(place)) break;
            // A wait begins where the path ends, so that its step replays it as long.
            if (act.isWait && !justReached_ && !reach(place)) break;
            // Tapped again from a fresh start where what came before left it hidden.
            if (!play(place, act) && reach(place)) play(place, act);
        }
    }
}

void Crawler::push() {
    const Place home{&openings[0], {}};
    if (!reach(home)) return;
    // The home page's own controls are the other crawls' share as much as this one's.
    for (const Act& act : actsHere(home)) done_.insert(act.key);
    // What the home page draws otherwise by itself in a push's time, as a countdown, the push did not draw.
    std::set<std::string> drifting;
    try {
        const std::map<std::string, std::string> still = windowFaces();
        known_ = false;
        journey_->wait(pushSettleSeconds + laterPushSettleSeconds);
        drifting = redrawnWindows(still, windowFaces());
    } catch (const Failure& failure) {
        fmt::print(stderr, "crawl: the home page in a push's time: {}\n", failure.what());
    }
    for (const std::string& name : journey_->sandbox().pushNames()) {
        if (!isAt(home) && !reach(home)) return;
        const std::vector<std::string> before = look().windows;
        const std::map<std::string, std::string> faces = windowFaces();
        known_ = false;
        // A push and the wait after it are the first steps of the paths that go on from what it opened or
        // drew anew, at once and a moment later.
        Place pushed{home.opening, {"push " + name}};
        pushed.stoodAt = {{0, journey_->framesRun() - pathEnded_}};
        for (const bool later : {false, true}) {
            try {
                if (!later) {
                    journey_->sandbox().push(name);
                    journey_->waitForReplies();
                }
                journey_->wait(later ? laterPushSettleSeconds : pushSettleSeconds);
            } catch (const Failure&) {
                break;
            }
            pushed.path.resize(1);
            pushed.path.push_back(
                fmt::format("wait {:g}", pushSettleSeconds + (later ? laterPushSettleSeconds : 0)));
            const std::vector<std::string> opened = without(look().windows, before);
            for (const std::string& window : opened) pushed_.try_emplace(window, name);
            pushed.redrawnByThePush = redrawnWindows(faces, windowFaces());
            for (const std::string& window : drifting) pushed.redrawnByThePush.erase(window);
            if (opened.empty() && pushed.redrawnByThePush.empty()) continue;
            for (const Act& more : actsHere(pushed)) {
                if (!done_.contains(more.key) && promised_.insert(more.key).second) {
                    queue_.push_back(pushed);
                    break;
                }
            }
        }
    }
    goOn(false);
}

void Crawler::write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    std::ofstream windows(folder / "windows.txt");
    for (const auto& [window, path] : reached_) windows << window << "  " << path << "\n";
    for (const auto& [window, push] : pushed_) {
        if (!reached_.contains(window)) windows << window << "  push " << push << "\n";
    }
    std::ofstream controls(folder / "controls.txt");
    for (const std::string& line : controls_) controls << line << "\n";
    std::ofstream findings(folder / "findings.txt");
    for (const std::string& line : std::set(findings_.begin(), findings_.end())) findings << line << "\n";

    std::ofstream map(folder / "map.dot");
    map << "digraph game {\n  rankdir=LR;\n  node [shape=box, style=rounded, fontname=\"WenQuanYi Micro "
           "Hei\"];\n"
           "  edge [fontsize=9, fontname=\"WenQuanYi Micro Hei\"];\n";
    // An arrow into each window, named after the tap of its shortest path; the depth lets crawls side by side
    // keep the shortest of theirs.
    for (const auto& [to, way] : wayIn_) {
        const auto& [from, how, depth] = way;
        map << "  " << inQuotes(from) << " -> " << inQuotes(to) << " [label=" << inQuotes(how) << "];  // "
            << depth << "\n";
    }
    map << "}\n";

    std::ofstream figures(folder / "figures.txt");
    figures << reached_.size() << " windows reached, " << pushed_.size() << " opened by a push\n"
            << taps_ << " taps, " << starts_ << " games started\n";
}

}  // namespace

bool playCrawl(const Options& options) {
    Crawler crawler(options);
    // Each opening in a program of its own, since a game leaves traces in the process that the guide notices.
    for (const Opening& opening : openings) {
        if (options.crawlAs.empty() || options.crawlAs == opening.name) crawler.crawl(opening);
    }
    if (options.crawlShare == 0 && options.crawlAs != "new") crawler.push();
    crawler.write(options.crawl);
    return true;
}

}  // namespace desktop
