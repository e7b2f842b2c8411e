// Every window that the game opens, and every control in it that the player can reach: a touch at the middle
// of what is drawn for the control reaches that control. Each list is scrolled through, so that its rows show
// in turn. What a player sees and what takes his finger must not part, or a button is dead however its
// journey taps it.
#include <fmt/ranges.h>

#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/player/view/Zan_LayerRoleInfoHeader.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/social/view/horn/Zan_NodeHornNotice.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/PopUpHost.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Shield.h"
#include "engine/scene/TouchDispatcher.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

using engine::ScrollView;
using engine::Tappable;

/// A list is moved on by this share of its view at a time, so that every row lies whole in view once.
constexpr float scrollStep = 0.5f;
/// Enough for the longest list that a window of the sample player shows.
constexpr int mostScrollSteps = 200;

class TouchAreas : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 6;

protected:
    /// Touches the middle of each control's picture, lets go without a tap, and notes each that it misses.
    void touchEach(const std::string& window, const std::function<bool(const Tappable&)>& isWanted) {
        for (Tappable* control : desktop::Screen().controls()) {
            if (!isWanted(*control) || dynamic_cast<engine::Shield*>(control) || isKept(*control)) continue;
            const desktop::Screen screen;
            const engine::Rect picture = screen.pictureOf(control);
            // An unseen touch area over nothing is no control that the player can see.
            if (picture.empty()) continue;
            const std::string name = describe(*control, picture);
            // The role header stands over many windows, and a pop-up over any of them must cover it too.
            const bool onHeader = control->findAncestor<Zan_LayerRoleInfoHeader>() != nullptr;
            if (!seen_.insert(onHeader ? window + ": " + name : name).second) continue;
            ++touched_;
            const Tappable* taker = nullptr;
            std::string why = reach(screen, *control, picture.center(), taker);
            // A button drawn on a card is what the player touches in its middle; the card is touched beside
            // it.
            const engine::Rect onTop = taker ? screen.pictureOf(taker) : engine::Rect{};
            if (!why.empty() && taker && windowOf(*taker) == windowOf(*control) &&
                picture.intersection(onTop) == onTop)
                why = reach(screen, *control, beside(picture, onTop), taker);
            if (!why.empty()) misses_.push_back(fmt::format("{}: {}: {}", window, name, why));
        }
    }

    /// Why a touch at the point does not reach the control; empty when it does, or when another window draws
    /// over it there, which hides it from the player. The taker is the control that the touch pressed.
    static std::string reach(const desktop::Screen& screen, const Tappable& control, engine::Point at,
                             const Tappable*& taker) {
        desktop::Finger::touch(engine::TouchPhase::began, at);
        taker = pressedOn(screen);
        const std::string why = isCovered(screen, control, taker) ? "" : screen.whyUnreached(&control, at);
        desktop::Finger::touch(engine::TouchPhase::cancelled, at);
        return why;
    }

    /// The bar of the main scene that the node lies on: the role header, the broadcast bar or the command
    /// bar.
    static const engine::Node* barOf(const engine::Node& node) {
        const Zan_SceneMain* scene = Zan_SceneMain::running();
        if (!scene) return nullptr;
        std::vector<const engine::Node*> bars{scene->getLayerRoleInfoHeader(),
                                              scene->getLayerWarningHeader()};
        if (const auto* command = engine::runningScene()->getChildByTag<Vey_LayerCommand>(Tag::commandBar))
            bars.push_back(&command->getCommandNode());
        for (const engine::Node* at = &node; at; at = at->getParent()) {
            if (std::ranges::find(bars, at) != bars.end()) return at;
        }
        return nullptr;
    }

    /// The window pushed over another that the node belongs to; null for the windows that the main scene, or
    /// a frame with bars of its own, shows in its slot, and for what no pop-up holds.
    static const Zan_LayerWindow* popUpOf(const engine::Node& node) {
        for (const engine::Node* at = &node; at; at = at->getParent()) {
            const auto* window = dynamic_cast<const Zan_LayerWindow*>(at);
            const auto* under = window ? dynamic_cast<const Zan_LayerWindow*>(window->getParent()) : nullptr;
            if (under && under->getSubLayer() == window && !dynamic_cast<const MainSceneLayer*>(under) &&
                !dynamic_cast<const PopUpHost*>(under))
                return window;
        }
        return nullptr;
    }

    static bool isWithin(const engine::Node& node, const engine::Node& ancestor) {
        for (const engine::Node* at = &node; at; at = at->getParent()) {
            if (at == &ancestor) return true;
        }
        return false;
    }

    /// Whether the node is of a window that holds the pop-up, beside the windows that it shows rather than in
    /// them: a bar, a row of tabs or a header of the window's own, which the pop-up covers as it covers the
    /// rest of that window.
    static bool standsBesideWindowsUnder(const engine::Node& node, const Zan_LayerWindow& popUp) {
        if (isWithin(node, popUp)) return false;
        // A control of another pop-up lies over this one by right.
        if (const Zan_LayerWindow* own = popUpOf(node); own && !isWithin(popUp, *own)) return false;
        for (const auto* at = node.findAncestor<Zan_LayerWindow>(); at;
             at = at->findAncestor<Zan_LayerWindow>()) {
            if (isWithin(popUp, *at)) return true;
        }
        return false;
    }

    /// Each control of a bar that a pop-up's shield lies over, as the player sees it, must be drawn beneath
    /// that pop-up, dimmed by its shade; one drawn above it looks live, and takes no touch.
    void checkBarsCovered(const std::string& window) {
        const desktop::Screen screen;
        const std::vector<engine::Node*> shown = screen.frontFirst();
        for (engine::Node* node : shown) {
            const auto* control = dynamic_cast<const Tappable*>(node);
            if (!control) continue;
            const engine::Rect picture = screen.pictureOf(control);
            if (picture.empty()) continue;
            const engine::Point middle = picture.center();
            const auto popUp = std::ranges::find_if(shown, [&](const engine::Node* other) {
                const auto* layer = dynamic_cast<const engine::Layer*>(other);
                const Zan_LayerWindow* holder = layer ? popUpOf(*layer) : nullptr;
                return holder && layer->keepsTouchesFromBeneath(middle) &&
                       ((barOf(*control) && barOf(*layer) != barOf(*control)) ||
                        standsBesideWindowsUnder(*control, *holder));
            });
            if (popUp == shown.end() || screen.isCovered(control)) continue;
            const std::string name = describe(*control, picture);
            if (seen_.insert("above a pop-up in " + window + ": " + name).second)
                misses_.push_back(fmt::format("{}: {}: it is drawn above {}, which covers the screen there",
                                              window, name, desktop::classOf(*popUpOf(**popUp))));
        }
    }

    /// The window that a frame shows, or the pop-up over it, that is drawn in front of the others.
    static Zan_LayerWindow* frontmostShownWindow() {
        for (engine::Node* node : desktop::Screen().frontFirst()) {
            auto* window = dynamic_cast<Zan_LayerWindow*>(node);
            const auto* under = window ? dynamic_cast<const Zan_LayerWindow*>(window->getParent()) : nullptr;
            if (under && under->getSubLayer() == window && !window->getSubLayer()) return window;
        }
        return nullptr;
    }

    /// Opens a pop-up over the window in front, as its buttons would, and checks the bars of every window
    /// that holds it: the main scene's, and those of a frame that keeps its own over the windows that it
    /// shows.
    void checkBarsUnderAPopUp(const std::string& window) {
        Zan_LayerWindow* shown = frontmostShownWindow();
        if (!shown) return;
        const auto popUp = make<Zan_LayerWindow>();
        popUp->addChild(NSGameHelper::createDisableTouchLayer());
        shown->pushLayer(popUp, Push::onTop);
        journey_.runFrame();
        checkBarsCovered(window + " with a pop-up over " + desktop::classOf(*shown));
        popUp->popLayer(Reset::yes);
        journey_.runFrame();
    }

    /// The middle of the strip of the picture beside what lies on it that has the most room.
    static engine::Point beside(engine::Rect picture, engine::Rect onTop) {
        const std::array<engine::Rect, 4> strips{
            engine::Rect{picture.origin, {onTop.left() - picture.left(), picture.size.height}},
            engine::Rect{{onTop.right(), picture.bottom()},
                         {picture.right() - onTop.right(), picture.size.height}},
            engine::Rect{picture.origin, {picture.size.width, onTop.bottom() - picture.bottom()}},
            engine::Rect{{picture.left(), onTop.top()}, {picture.size.width, picture.top() - onTop.top()}}};
        return std::ranges::max(
                   strips, {},
                   [](engine::Rect strip) { return std::min(strip.size.width, strip.size.height); })
            .center();
    }

    static const Tappable* pressedOn(const desktop::Screen& screen) {
        for (engine::Node* node : screen.frontFirst()) {
            const auto* control = dynamic_cast<const Tappable*>(node);
            if (control && control->isPressed()) return control;
        }
        return nullptr;
    }

    /// Where a control lies under another by design, and what takes its touches.
    static bool isKept(const Tappable& control) {
        // The sliding notice's whole panel takes every touch on it first, as its priority says, and leads to
        // the notices; the sender's head does nothing by itself.
        return control.getSelector() == "onRoleInfoClicked" && control.findAncestor<Zan_NodeHornNotice>();
    }

    /// The lists on the screen, each moved from its start to its end.
    void scrollThroughLists(const std::string& window) {
        std::vector<Ref<ScrollView>> lists;
        for (engine::Node* node : desktop::Screen().frontFirst()) {
            if (auto* list = dynamic_cast<ScrollView*>(node)) lists.emplace_back(list);
        }
        for (const Ref<ScrollView>& list : lists) {
            if (!list->isRunning()) continue;
            const engine::Point start = list->getOffset();
            const engine::Point low = list->clampOffset(list->minOffset());
            const engine::Point high = list->clampOffset(list->maxOffset());
            const engine::Size view = list->getContentSize();
            // From the top of a column, its lowest offset, and the left of a row, its highest.
            engine::Point offset{high.x, low.y};
            const auto inList = [&](const Tappable& control) {
                return control.findAncestor<ScrollView>() == list;
            };
            for (int turn = 0; turn < mostScrollSteps && list->isRunning(); ++turn) {
                list->setOffset(offset);
                journey_.runFrame();
                touchEach(window, inList);
                const engine::Point next =
                    list->clampOffset({std::max(low.x, offset.x - view.width * scrollStep),
                                       std::min(high.y, offset.y + view.height * scrollStep)});
                if (next == offset) break;
                offset = next;
            }
            if (list->isRunning()) list->setOffset(start);
        }
    }

    static const Zan_LayerWindow* windowOf(const engine::Node& node) {
        const auto* window = dynamic_cast<const Zan_LayerWindow*>(&node);
        return window ? window : node.findAncestor<Zan_LayerWindow>();
    }

    /// Another window lies over it there, drawn later, and takes the touch: the player does not see it.
    static bool isCovered(const desktop::Screen& screen, const Tappable& control, const Tappable* taker) {
        const std::vector<engine::Layer*> claimants = engine::touchDispatcher().claimants(0);
        if (claimants.empty()) return false;
        const engine::Node* first = taker ? taker : claimants.front();
        const std::vector<engine::Node*> front = screen.frontFirst();
        return windowOf(*first) != windowOf(control) &&
               std::ranges::find(front, first) < std::ranges::find(front, &control);
    }

    static std::string describe(const Tappable& control, engine::Rect picture) {
        const auto* window = control.findAncestor<Zan_LayerWindow>();
        const std::string& name =
            control.getSelector().empty() ? control.getLayoutName() : control.getSelector();
        return fmt::format("{} {} in {} drawn at {:.0f},{:.0f} {:.0f}x{:.0f}", desktop::classOf(control),
                           name, window ? desktop::classOf(*window) : "the scene", picture.left(),
                           picture.bottom(), picture.size.width, picture.size.height);
    }

    std::set<std::string> seen_;
    std::vector<std::string> misses_;
    int touched_ = 0;
};

TEST_P(TouchAreas, ATouchOnWhatIsDrawnForAControlReachesIt) {
    const std::vector<bench::WindowOpener> windows = shareOf(bench::everyWindow(), GetParam(), shares);
    forEachWindow(windows, [this](const bench::WindowOpener& window) {
        touchEach(window.name, [](const Tappable&) { return true; });
        checkBarsCovered(window.name);
        checkBarsUnderAPopUp(window.name);
        scrollThroughLists(window.name);
    });
    EXPECT_GT(touched_, 0);
    EXPECT_THAT(misses_, testing::IsEmpty())
        << fmt::format("{} of {} controls missed:\n{}", misses_.size(), touched_, fmt::join(misses_, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shares, TouchAreas, testing::Range(0, TouchAreas::shares));

}  // namespace
}  // namespace hostile
