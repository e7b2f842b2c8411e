// Every window that the game opens, and each of its buttons whose request the player sees waiting, while the
// server holds the reply until the wait box has gone and the player has gone to another window: when the
// reply comes he stays where he went, nothing opens in front of him, and the window opened again draws as
// it does after the same tap answered in time, in a second game that makes the same taps.
#include <fmt/ranges.h>

#include "desktop/headless/Folders.h"
#include "desktop/journey/Screen.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/WhatIsDrawn.h"
#include "desktop/journey/playJourney.h"
#include "tests/windows/AwaitedRequests.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

using desktop::difference;
using desktop::whatIsDrawn;
using engine::Tappable;

/// What the main scene shows around every window: the header and the command bar, whose counts grow with
/// the time, the gains that fly up the screen for a while, which a late reply may show too, and the team's
/// power counting up to its new figure, which shows a few seconds after the last change and then goes.
const std::set<std::string> aroundTheWindows = {"Zan_LayerRoleInfoHeader", "Vey_LayerCommand",
                                                "Zan_MessageListWnd", "Vey_NodeFightPowerChange"};
/// The same and the lines of the gains, as the screen names their windows, and a toast: a word of what came,
/// which takes no touch.
const std::set<std::string> aroundThePlayer = {"Zan_LayerRoleInfoHeader", "Vey_LayerCommand",
                                               "(anonymous namespace)::Zan_MessageListWnd",
                                               "(anonymous namespace)::Zan_MessageUnit", "Zan_MessageBox4"};

/// What the window draws, but the chat button's unread mark, which the world channel sets at its own times.
std::vector<std::string> whatTheWindowDraws() {
    std::vector<std::string> lines = whatIsDrawn(aroundTheWindows);
    std::erase_if(lines,
                  [](const std::string& line) { return line.find("/m_pNodeChatButton/") != line.npos; });
    return lines;
}

/// Windows that ask the server anew whenever they open, for what it chooses afresh each time. The friend
/// search offers other players to add at each asking.
const std::set<std::string> askAnewOnOpening = {"Zan_LayerFriendAdd"};

/// Controls whose late reply still opens a window over where the player went, or leaves a figure behind that
/// a timely one moves, by the control and the request. Each is a fault still to mend; they are excused here
/// so that every other control is held to the rule, and counted in the test's message. None is left.
const std::set<std::pair<std::string, MessageId>> notMendedYet = {};

/// Long enough for a fight's scene or a result to come in.
constexpr float afterTheReply = 1;

/// A control whose tap asked something, as the game with late replies tried it.
struct Tried {
    std::string control;
    std::vector<MessageId> asked;
    /// Whether the player saw it wait, so that its reply came late.
    bool waited = false;
    std::vector<std::string> reopened;
};
/// By the window and the control's index.
using Trials = std::map<std::pair<std::string, size_t>, Tried>;

/// A veteran's game, whose replies come late or in time.
class Game {
public:
    Game() {
        desktop::runStep(journey_, desktop::Line("start veteran"));
        home_.emplace(journey_);
        for (const Tappable* control : desktop::Screen().controls()) homeControls_.insert(nameOf(*control));
        homeWindows_ = desktop::Screen().windows();
    }

    /// Taps every control of the parts, each in a window opened anew. With late replies it notes each tap
    /// that asked something; in time, it repeats those, and compares what the window draws after each that
    /// waited in the late game. The times that the windows show do not count, so that the late game's
    /// waits need not be waited in the other.
    void play(const std::vector<Part>& parts, Trials& trials, std::vector<std::string>& faults, bool late) {
        late_ = late;
        for (const Part& part : parts) {
            SCOPED_TRACE(part.window.name);
            try {
                for (const size_t index : indicesOf(part, trials))
                    tryControl(part.window, index, trials, faults);
                goHome();
            } catch (const desktop::Failure& failure) {
                desktop::reportScreen(journey_);
                ADD_FAILURE() << part.window.name << ": " << failure.what();
                return;
            }
        }
    }

private:
    /// The late game's: those of the part's controls. The other's: those that asked in the late game.
    std::vector<size_t> indicesOf(const Part& part, const Trials& trials) {
        std::vector<size_t> indices;
        if (!late_) {
            for (const auto& [key, trial] : trials) {
                if (key.first == part.window.name && key.second % Part::parts == part.number)
                    indices.push_back(key.second);
            }
            return indices;
        }
        openAgain(part.window);
        opened_ = whatIsDrawn(aroundTheWindows);
        isHome_ = desktop::Screen().windows() == homeWindows_;
        const size_t controls = desktop::Screen().controls().size();
        for (size_t index = part.number; index < controls; index += Part::parts) indices.push_back(index);
        return indices;
    }

    void tryControl(const bench::WindowOpener& window, size_t index, Trials& trials,
                    std::vector<std::string>& faults) {
        const std::pair key{window.name, index};
        const auto trial = trials.find(key);
        if (!late_ && trial == trials.end()) return;
        // A tap that asked nothing and changed nothing leaves the window as it opened, for the next.
        if (!late_ || whatIsDrawn(aroundTheWindows) != opened_) {
            openAgain(window);
            opened_ = whatIsDrawn(aroundTheWindows);
        }
        const Ref<Tappable> control = controlAt(index);
        if (!control) return;
        const std::string controlName = nameOf(*control);
        if (late_ ? !isHome_ && homeControls_.contains(controlName) : controlName != trial->second.control)
            return;
        const std::string name = fmt::format("{}: {}", window.name, controlName);
        if (late_) journey_.sandbox().holdReplies(true);
        const std::vector<MessageId> asked = tapAndTake(journey_, *control);
        const bool waited = late_ ? !asked.empty() && isWaiting() : trial->second.waited;
        if (!waited) {
            journey_.sandbox().holdReplies(false);
            if (late_ && !asked.empty()) trials[key] = {controlName, asked};
            if (!asked.empty()) opened_.clear();
            return journey_.waitForReplies();
        }
        opened_.clear();
        const std::string sent = fmt::format("{} sent {}", name, fmt::join(asked, ","));
        const bool excused = !asked.empty() && notMendedYet.contains({controlName, asked.front()});
        const auto fault = [&](std::string text) {
            if (excused) return void(++excused_);
            faults.push_back(std::move(text));
        };
        if (late_ && !lapse(journey_)) fault(sent + ", and its wait box is still up");

        // The player goes to another window, and the reply comes there.
        goHome();
        other().open();
        journey_.waitForReplies();
        const std::vector<std::string> there = whereThePlayerIs(aroundThePlayer);
        journey_.sandbox().holdReplies(false);
        journey_.waitForReplies();
        journey_.wait(afterTheReply);
        if (late_ && whereThePlayerIs(aroundThePlayer) != there) {
            fault(fmt::format(
                "{}, and its late reply took the player from where he went:\n{}", sent,
                difference(there, "where he went:", whereThePlayerIs(aroundThePlayer), "after it:")));
        }

        openAgain(window);
        if (late_) {
            trials[key] = {controlName, asked, true, whatTheWindowDraws()};
        } else if (asked == trial->second.asked && !askAnewOnOpening.contains(window.name)) {
            const std::vector<std::string> reopened = whatTheWindowDraws();
            if (reopened != trial->second.reopened) {
                fault(fmt::format("{}, and after its late reply the window draws otherwise:\n{}", sent,
                                  difference(trial->second.reopened, "after a late reply:", reopened,
                                             "after a timely one:")));
            }
            ++compared_;
        }
    }

    /// The window that the player goes to meanwhile: the first one of the game's list.
    static const bench::WindowOpener& other() {
        static const bench::WindowOpener window = bench::everyWindow().front();
        return window;
    }

    void goHome() {
        journey_.waitForReplies();
        home_->restore();
    }

    void openAgain(const bench::WindowOpener& window) {
        goHome();
        window.open();
        journey_.waitForReplies();
    }

public:
    int compared_ = 0;
    int excused_ = 0;

private:
    desktop::TemporaryFolder data_;
    [[maybe_unused]] bool mounted_ = desktop::mountFolders(desktop::builtPackage(), data_.path());
    desktop::Journey journey_{{}, nullptr};
    std::optional<bench::Rest> home_;
    std::set<std::string> homeControls_;
    std::vector<std::string> homeWindows_;
    bool late_ = false;
    /// Whether the window of the part is the home page.
    bool isHome_ = false;
    /// What the window drew when it last opened.
    std::vector<std::string> opened_;
};

class LateReplies : public testing::TestWithParam<int> {
public:
    static constexpr int shares = 240;
};

TEST_P(LateReplies, AReplyAfterThePlayerLeftOpensNothingAndLeavesTheGameAsATimelyOne) {
    Trials trials;
    std::vector<std::string> faults;
    std::vector<Part> parts;
    int excused = 0;
    {
        Game late;
        parts = shareOf(everyPart(), GetParam(), shares);
        late.play(parts, trials, faults, true);
        excused = late.excused_;
    }
    Game timely;
    timely.play(parts, trials, faults, false);
    const auto waited = std::ranges::count_if(trials, [](const auto& trial) { return trial.second.waited; });
    const std::string counts =
        fmt::format("{} buttons asked, {} of them waited, {} compared, {} faults excused", trials.size(),
                    waited, timely.compared_, excused + timely.excused_);
    RecordProperty("counts", counts);
    EXPECT_THAT(faults, testing::IsEmpty()) << counts;
}

INSTANTIATE_TEST_SUITE_P(Shares, LateReplies, testing::Range(0, LateReplies::shares));

}  // namespace
}  // namespace hostile
