#include "desktop/crawl/Crawler.h"

#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/crawl/Targets.h"
#include "engine/controls/ScrollView.h"

namespace desktop::crawl {

std::vector<Act> Crawler::actsHere(const Place& place) {
    const Choice& choice = place.choice;
    std::vector<Act> acts;
    letListsRest();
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
        act.isInList = inList != nullptr;
        act.isPlainRow = act.isInList && act.caption.empty();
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
        record_.findings.push_back(fmt::format("bar under a shield: {} tap {} under {}  ({})",
                                               windowOf(*bar.control), bar.target, bar.shield, where));
    }
}

}  // namespace desktop::crawl
