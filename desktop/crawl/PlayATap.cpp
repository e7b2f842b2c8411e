#include "desktop/crawl/Crawler.h"

#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/HeldUnderWait.h"
#include "desktop/crawl/BlanksOnScreen.h"
#include "desktop/crawl/Targets.h"
#include "desktop/journey/Steps.h"

namespace desktop::crawl {
namespace {

/// The seconds that a wait box stands at the most before it gives up by itself, and one more.
int longestWaitBox() {
    return static_cast<int>(Zan_Message::waitLasts(Zan_Message::longestWaitSeconds)) + 1;
}

/// Waits second by second while the wait box is up, no longer than it stands at the most; answers the
/// seconds waited.
int waitWhileTheWaitBoxIsUp(Journey& journey) {
    const int longest = longestWaitBox();
    int waited = 0;
    for (; waited < longest && HeldUnderWait::waitBoxIsUp(); ++waited) journey.wait(1);
    return waited;
}

}  // namespace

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
    ++record_.taps;
    known_ = false;
    constexpr int tapsBetweenNotes = 200;
    if (record_.taps % tapsBetweenNotes == 0) record_.write(options_.crawl);
    if (record_.taps % tapsBetweenNotes == 0)
        fmt::print(stderr, "crawl: {} taps, {} games, {} windows, {} places to go\n", record_.taps,
                   record_.starts, record_.reached.size(), queue_.size());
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
        record_.controls.push_back(fmt::format("{}  {}  ->  {}", act.window, tapped, outcome));

    const bool didNothing =
        opened.empty() && closed.empty() && sent.empty() && !toasted && !drawnChanged && !fought;
    if (act.isControl() && !act.isOn && didNothing && outcome == "changes nothing drawn")
        record_.findings.push_back(fmt::format("dead control: {} {}  ({})", act.window, tapped, where));
    // Its own window closed: a tab that puts another table in its window's place (超级进化) closes only that.
    const bool closedItsWindow = std::ranges::find(closed, act.window) != closed.end();
    if (promisesAnAct(act.caption) && opened.empty() && closedItsWindow && sent.empty() && !toasted)
        record_.findings.push_back(
            fmt::format("only closes: {} {} {}  ({})", act.window, tapped, inQuotes(act.caption), where));
    if (toasted && std::ranges::any_of(notOpen, [&](std::string_view word) {
            return after.toastText.find(word) != std::string::npos;
        }))
        record_.findings.push_back(
            fmt::format("not open: {} {} {}  ({})", act.window, tapped, inQuotes(after.toastText), where));
    if (late && !sent.empty()) noteWaitBoxLeft(act.window, where);
    const std::vector<std::string> errors = journey_->log().unexpectedErrors();
    for (size_t index = errorsSeen_; index < errors.size(); ++index)
        record_.findings.push_back(fmt::format("error: {}  ({})", errors[index], where));
    errorsSeen_ = errors.size();
    // What the tap leaves blank on the screen, once for each window and node.
    for (std::string& blank : blanksOnScreen()) {
        if (blanksSeen_.insert(blank).second)
            record_.findings.push_back(fmt::format("{}  ({})", blank, where));
    }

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
    // A pick in a pop-up's list, which the pop-up takes and goes (a monster for the mega compose's slot),
    // chose for the window that opened the pop-up: what acts there acts on the pick.
    const std::vector<std::string> pickedFor =
        act.isInList && !failed && opened.empty() && !toasted && !fought && !changedPlayer && closedItsWindow
            ? windowsPickedFor(place, closed, after)
            : std::vector<std::string>();
    if (!pickedFor.empty())
        next.choice = {.row = act.key.substr(0, act.key.find(" with ")),
                       .windows = pickedFor,
                       .redrawn = redrawnSince(faces)};
    else if ((act.isPlainRow && opened.empty()) || (act.isIcon && onlyDrawn) || turnedThePage)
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
    if (!laterSteps.empty() || !wentByThemselves.empty()) {
        Place tapped{place.opening, place.path};
        tapped.path.insert(tapped.path.end(), steps.begin(), steps.end());
        if (!laterSteps.empty()) noteWindows(tapped, act.window, how, rightAfter);
        if (!wentByThemselves.empty())
            noteWindows(tapped, act.window, how, Look{.windows = wentByThemselves});
    }
    noteWindows(next, act.window, how);

    // A screen that offers what the crawl has not done yet is crawled later, from a fresh start; a step that
    // could not be done leads nowhere.
    if (!outcome.starts_with(cannotBeDone)) queueIfNew(next);
    if (!changedPlayer && !switched && !act.isHour && !act.isWait) comeBack(place, after);
    return true;
}

std::vector<std::string> Crawler::windowsPickedFor(const Place& place, const std::vector<std::string>& closed,
                                                   const Look& after) {
    // Every window that went was opened by a tap of the path, and the windows of those taps are still up.
    std::vector<std::string> windows;
    for (const std::string& window : closed) {
        const auto door = place.doors.find(window);
        if (door == place.doors.end()) return {};
        const std::string& beneath = door->second.first;
        if (std::ranges::find(closed, beneath) != closed.end()) continue;
        if (std::ranges::find(after.windows, beneath) == after.windows.end()) return {};
        if (std::ranges::find(windows, beneath) == windows.end()) windows.push_back(beneath);
    }
    return windows;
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
        const int waited = waitWhileTheWaitBoxIsUp(*journey_);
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
    const int stood = waitWhileTheWaitBoxIsUp(*journey_);
    record_.findings.push_back(
        stood < longestWaitBox()
            ? fmt::format("wait box after the replies: {} for {} s  ({})", window, stood, where)
            : fmt::format("wait box left: {}  ({})", window, where));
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

}  // namespace desktop::crawl
