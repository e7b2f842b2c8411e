// Every window that the game opens, and each of its buttons that sends a request, while the server keeps
// the reply back: once the request's wait box has lapsed, the window still follows what the player has, and
// the same button sends again or tells the player why it cannot, instead of lying dead until the next login.
#include <fmt/ranges.h>

#include "Game/ui/RunningScene.h"
#include "desktop/journey/Screen.h"
#include "desktop/journey/WhatIsDrawn.h"
#include "tests/windows/AwaitedRequests.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

using desktop::difference;
using desktop::whatIsDrawn;
using engine::Tappable;

/// What the server changes while the window is open, by the names of its pushes: the coins, which the most
/// windows show, and whose undoing marks nothing as new.
constexpr const char* changes[] = {"swing-coins"};
/// A result code that no reply takes for a success.
constexpr int refusal = 99;

/// What the main scene shows around every window, the player's header and the command bar, whose counts grow
/// with the time that a wait takes, and the gains that fly up the screen for a while. The first two follow
/// the stores as every window does.
const std::set<std::string> aroundTheWindows = {"Zan_LayerRoleInfoHeader", "Vey_LayerCommand",
                                                "Zan_MessageListWnd"};

/// Windows that ask the server anew whenever they open, for what it chooses afresh each time: one opened
/// after the change shows another choice. The friend search offers other players to add at each asking.
const std::set<std::string> askAnewOnOpening = {"Zan_LayerFriendAdd"};

std::vector<std::string> whatTheWindowsDraw() {
    return whatIsDrawn(aroundTheWindows);
}

class UnansweredRequests : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 240;

protected:
    UnansweredRequests() {
        for (const Tappable* control : desktop::Screen().controls()) homeControls_.insert(nameOf(*control));
        homeWindows_ = desktop::Screen().windows();
    }

    /// Tries the part's controls, but those of the home page behind a window: the home page's own opener
    /// tries those.
    void tryPart(const Part& part) {
        const bool isHome = desktop::Screen().windows() == homeWindows_;
        const size_t controls = desktop::Screen().controls().size();
        for (size_t index = part.number; index < controls; index += Part::parts)
            tryControl(part.window, index, isHome);
    }

    /// Tries the index'th control of the window with the server silent, and notes what went wrong.
    void tryControl(const bench::WindowOpener& window, size_t index, bool isHome) {
        // The window as it draws when it opens after the change: as it must draw after the tap's wait, unless
        // the tap changes it without the server.
        openAgain(window);
        const std::vector<std::string> openedAfter = whatTheWindowsDraw();
        change(false);

        Ref<Tappable> control = controlAt(index);
        if (!control) return;
        const std::string controlName = nameOf(*control);
        if (!isHome && homeControls_.contains(controlName)) return;
        const std::string name = window.name + ": " + controlName;
        const std::vector<MessageId> asked = tapUnanswered(*control);
        if (asked.empty()) return;
        ++tried_;
        const std::string sent = fmt::format("{} sent {}", name, fmt::join(asked, ","));
        if (!lapse()) return faults_.push_back(sent + ", and its wait box is still up");
        change(true);
        const std::vector<std::string> open = whatTheWindowsDraw();
        change(false);
        if (!sendsAgainOrSaysWhy(*control, asked))
            faults_.push_back(sent + ", and nothing after its wait lapsed");
        if (open == openedAfter) return;

        // The tap changed the window without the server: the same tap and wait in a window opened after the
        // change.
        ++repeated_;
        openAgain(window);
        control = controlAt(index);
        const std::vector<MessageId> again =
            control && nameOf(*control) == controlName ? tapUnanswered(*control) : std::vector<MessageId>{};
        if (!again.empty()) lapse();
        const std::vector<std::string> opened = whatTheWindowsDraw();
        change(false);
        if (again != asked || askAnewOnOpening.contains(window.name)) {
            ++uncompared_;
        } else if (open != opened) {
            faults_.push_back(
                fmt::format("{}, and after its wait lapsed it did not follow the change:\n{}", sent,
                            difference(open, "open when it changed:", opened, "opened after:")));
        }
    }

    /// Closes what is open, and opens the window again after the change.
    void openAgain(const bench::WindowOpener& window) {
        goHome();
        change(true);
        window.open();
        journey_.waitForReplies();
    }

    /// Taps it with the server silent: what it asked, if it waits for the reply with the wait box up.
    std::vector<MessageId> tapUnanswered(Tappable& control) {
        journey_.sandbox().setSilent(true);
        std::vector<MessageId> asked = tapAndTake(journey_, control);
        // Only a request that awaits its reply shows the wait box.
        if (asked.empty() || !isWaiting()) {
            journey_.sandbox().setSilent(false);
            return {};
        }
        return asked;
    }

    /// Waits until the wait box has gone, and lets the server answer again. False when the box outlasts the
    /// longest wait.
    bool lapse() {
        const bool lapsed = hostile::lapse(journey_);
        journey_.sandbox().setSilent(false);
        takeRequests();
        return lapsed;
    }

    std::vector<MessageId> takeRequests() { return hostile::takeRequests(journey_); }

    /// The server changes what the player has, or undoes it.
    void change(bool forth) {
        for (const char* push : changes) {
            if (!journey_.sandbox().push(forth ? std::string(push) : fmt::format("{}-back", push)))
                throw desktop::Failure(fmt::format("the sandbox has no push {}", push));
        }
        journey_.waitForReplies();
    }

    /// A second tap sends, tells the player something, or switches the control off. The server refuses what
    /// it sends, so that what the player has stays as it was for the window opened after.
    bool sendsAgainOrSaysWhy(Tappable& control, const std::vector<MessageId>& asked) {
        const std::vector<Tappable*> shown = desktop::Screen().controls();
        // The button went with its window, or was switched off by what its tap did before the request.
        if (std::ranges::find(shown, &control) == shown.end()) return true;
        const std::vector<std::string> windows = desktop::Screen().windows();
        const Weak<Tappable> button = &control;
        const bool selected = control.isSelected();
        for (const MessageId id : asked) journey_.sandbox().refuseNext(refusal, id);
        journey_.finger().tap(desktop::Screen().pointOf(&control));
        journey_.waitForReplies();
        // A switch tells by its look that the second tap turned it off.
        const bool switched = button && button->isSelected() != selected;
        return !takeRequests().empty() || saysWhy(windows) || switched;
    }

    /// A toast, a box, or another window than before.
    static bool saysWhy(const std::vector<std::string>& windowsBefore) {
        return runningSceneHas(Tag::toast) || runningSceneHas(Tag::messageBox) ||
               desktop::Screen().windows() != windowsBefore;
    }

    std::set<std::string> homeControls_;
    std::vector<std::string> homeWindows_;
    std::vector<std::string> faults_;
    int tried_ = 0;
    /// Those whose tap changed the window without the server, so that it was tapped in the second too.
    int repeated_ = 0;
    /// Those whose tap in the second window asked otherwise.
    int uncompared_ = 0;
};

TEST_P(UnansweredRequests, AButtonWhoseReplyNeverComesSendsAgainAndItsWindowFollowsTheStores) {
    const std::vector<Part> some = shareOf(everyPart(), GetParam(), shares);
    size_t next = 0;
    forEachWindow(windowsOf(some), [&](const bench::WindowOpener&) { tryPart(some[next++]); });
    EXPECT_THAT(faults_, testing::IsEmpty())
        << tried_ << " buttons tried, " << repeated_ << " of them twice, " << uncompared_ << " not compared";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, UnansweredRequests, testing::Range(0, UnansweredRequests::shares));

}  // namespace hostile
