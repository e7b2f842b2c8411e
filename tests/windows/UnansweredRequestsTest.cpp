// Every window that the game opens, and each of its buttons that sends a request, while the server keeps
// the reply back: once the request's wait has lapsed, the same button sends again or tells the player why
// it cannot, instead of lying dead until the next login.
#include <fmt/ranges.h>

#include "Common/net/SocketHeartBit.h"
#include "Game/battle/view/results/ResultWindow.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

using engine::Tappable;

std::string nameOf(const Tappable& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    return fmt::format("{} {}", window ? desktop::classOf(*window) : "-",
                       control.getSelector().empty() ? desktop::classOf(control) : control.getSelector());
}

class UnansweredRequests : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 60;

protected:
    /// The requests since the last call, but the heartbeats.
    std::vector<MessageId> takeRequests() {
        std::vector<MessageId> ids;
        for (const sandbox::SeenRequest& request : journey_.requests()) {
            if (request.id != AccountHeart::id) ids.push_back(request.id);
        }
        journey_.forgetRequests();
        return ids;
    }

    /// Where the control is, while the screen shows it and it takes a tap.
    static std::optional<Point> placeOf(const Tappable* control) {
        const desktop::Screen screen;
        const std::vector<Tappable*> controls = screen.controls();
        if (std::ranges::find(controls, control) == controls.end()) return std::nullopt;
        return screen.pointOf(control);
    }

    static bool isWaiting() {
        return dynamic_cast<const Zan_MessageBox3*>(engine::runningScene()->getChildByTag(Tag::messageBox));
    }

    /// What the tap of the control shows the player: a toast, a box, or another window than before.
    static std::vector<std::string> answerShown(const std::vector<std::string>& windowsBefore) {
        std::vector<std::string> shown;
        if (runningSceneHas(Tag::toast)) shown.emplace_back("toast");
        if (runningSceneHas(Tag::messageBox)) shown.emplace_back("box");
        if (desktop::Screen().windows() != windowsBefore) shown.emplace_back("window");
        return shown;
    }

    /// Taps the control with the server silent; once the wait has lapsed, taps it again with the server
    /// back. What went wrong, if anything.
    std::optional<std::string> tryUnanswered(Tappable& control) {
        const std::string name = nameOf(control);
        const Weak<Tappable> button = &control;
        const std::optional<Point> at = placeOf(&control);
        // A fight's result leaves the fight, which its opener shows on the main scene instead.
        if (!at || control.findAncestor<ResultWindow>()) return std::nullopt;
        takeRequests();
        journey_.sandbox().setSilent(true);
        journey_.finger().tap(*at);
        constexpr float untilSent = 0.1f;
        journey_.wait(untilSent);
        const std::vector<MessageId> asked = takeRequests();
        // Only a request that awaits its reply shows the wait box.
        if (asked.empty() || !isWaiting()) {
            journey_.sandbox().setSilent(false);
            return std::nullopt;
        }
        constexpr float afterTheLapse = 0.5f;
        journey_.wait(Zan_Message::waitLasts(Zan_Message::longestWaitSeconds) + afterTheLapse);
        journey_.sandbox().setSilent(false);
        // The heartbeats, kept back with the rest, are answered again: the silences of many buttons must not
        // add up to a lost connection.
        SocketClient::getInstance()->getHeartBit().setHeartBitCount(0);
        const std::string sent = fmt::format("{} sent {}", name, fmt::join(asked, ","));
        // A box that tells the player something may stand; a wait box may not.
        if (isWaiting()) return sent + ", and its wait box is still up";
        const std::optional<Point> again = button ? placeOf(button) : std::nullopt;
        // The button went with its window, or was switched off by what its tap did before the request.
        if (!again) return std::nullopt;
        const std::vector<std::string> windows = desktop::Screen().windows();
        const bool selected = button->isSelected();
        journey_.finger().tap(*again);
        journey_.waitForReplies();
        // A switch tells by its look that the second tap turned it off.
        const bool switched = button && button->isSelected() != selected;
        if (!takeRequests().empty() || !answerShown(windows).empty() || switched) return std::nullopt;
        return sent + ", and nothing after its wait lapsed";
    }
};

TEST_P(UnansweredRequests, AButtonWhoseReplyNeverComesSendsAgainOrSaysWhyNot) {
    std::vector<std::string> dead;
    forEachWindow(shareOf(bench::everyWindow(), GetParam(), shares), [&](const bench::WindowOpener& window) {
        const size_t controls = desktop::Screen().controls().size();
        for (size_t index = 0; index < controls; ++index) {
            if (index > 0) {
                goHome();
                window.open();
                journey_.waitForReplies();
            }
            const std::vector<Tappable*> shown = desktop::Screen().controls();
            if (index >= shown.size()) break;
            const Ref<Tappable> control = shown[index];
            if (std::optional<std::string> fault = tryUnanswered(*control)) {
                dead.push_back(window.name + ": " + *fault);
            }
        }
    });
    EXPECT_THAT(dead, testing::IsEmpty());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, UnansweredRequests, testing::Range(0, UnansweredRequests::shares));

}  // namespace hostile
