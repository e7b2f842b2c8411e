// Every window that the game opens, and each of its buttons that sends a request, while the server keeps
// the reply back: once the request's wait box has lapsed, the window still follows what the player has, and
// the same button sends again or tells the player why it cannot, instead of lying dead until the next login.
#include <fmt/ranges.h>

#include "Common/net/SocketHeartBit.h"
#include "Game/battle/view/results/ResultWindow.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "desktop/journey/WhatIsDrawn.h"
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

std::string nameOf(const Tappable& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    return fmt::format("{} {}", window ? desktop::classOf(*window) : "-",
                       control.getSelector().empty() ? desktop::classOf(control) : control.getSelector());
}

/// A window and one of its parts: the controls whose index is the part's number, modulo the parts. A window
/// with many buttons is tried in several shares, so that none of them takes long.
struct Part {
    bench::WindowOpener window;
    size_t number = 0;
};
constexpr size_t parts = 6;

std::vector<Part> everyPart() {
    std::vector<Part> all;
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        for (size_t number = 0; number < parts; ++number) all.push_back({window, number});
    }
    return all;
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
        for (size_t index = part.number; index < controls; index += parts)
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

    /// The index'th control that the screen shows, while it takes a tap.
    static Ref<Tappable> controlAt(size_t index) {
        const std::vector<Tappable*> shown = desktop::Screen().controls();
        // A fight's result leaves the fight, which its opener shows on the main scene instead.
        if (index >= shown.size() || shown[index]->findAncestor<ResultWindow>()) return nullptr;
        return shown[index];
    }

    /// Taps it with the server silent: what it asked, if it waits for the reply with the wait box up.
    std::vector<MessageId> tapUnanswered(Tappable& control) {
        takeRequests();
        journey_.sandbox().setSilent(true);
        journey_.finger().tap(desktop::Screen().pointOf(&control));
        constexpr float untilSent = 0.1f;
        journey_.wait(untilSent);
        std::vector<MessageId> asked = takeRequests();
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
        const auto gone = [] { return !isWaiting(); };
        bool lapsed = true;
        try {
            journey_.waitUntil(gone, "", Zan_Message::waitLasts(Zan_Message::longestWaitSeconds));
        } catch (const desktop::Failure&) {
            lapsed = false;
        }
        // What the request held lets go with its box, in the same frame or the next.
        constexpr float afterTheLapse = 0.1f;
        journey_.wait(afterTheLapse);
        journey_.sandbox().setSilent(false);
        // The heartbeats, kept back with the rest, are answered again: the silences of many buttons must not
        // add up to a lost connection.
        SocketClient::getInstance()->getHeartBit().setHeartBitCount(0);
        takeRequests();
        return lapsed;
    }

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

    /// The requests since the last call, but the heartbeats.
    std::vector<MessageId> takeRequests() {
        std::vector<MessageId> ids;
        for (const sandbox::SeenRequest& request : journey_.requests()) {
            if (request.id != AccountHeart::id) ids.push_back(request.id);
        }
        journey_.forgetRequests();
        return ids;
    }

    static bool isWaiting() {
        return dynamic_cast<const Zan_MessageBox3*>(engine::runningScene()->getChildByTag(Tag::messageBox));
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
    std::vector<bench::WindowOpener> windows;
    for (const Part& part : some) windows.push_back(part.window);
    size_t next = 0;
    forEachWindow(windows, [&](const bench::WindowOpener&) { tryPart(some[next++]); });
    EXPECT_THAT(faults_, testing::IsEmpty())
        << tried_ << " buttons tried, " << repeated_ << " of them twice, " << uncompared_ << " not compared";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, UnansweredRequests, testing::Range(0, UnansweredRequests::shares));

}  // namespace hostile
