#include "desktop/crawl/Crawler.h"

#include "Common/net/AccountMessages.h"
#include "Game/ui/RunningScene.h"
#include "desktop/BackKey.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/WhatIsDrawn.h"
#include "sandbox/Player.h"

namespace desktop::crawl {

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
    ++record_.starts;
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
        letListsRest();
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

void Crawler::letListsRest() {
    constexpr float longest = 2;
    for (int frames = VirtualClock::framesIn(longest); frames > 0 && aListScrolls(); --frames)
        journey_->runFrame();
}

Look Crawler::look() {
    Look seen;
    const Screen screen;
    seen.windows = screen.windows();
    // A class of a file's own is named as the code names it.
    for (std::string& window : seen.windows) window = plainClass(std::move(window));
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

void Crawler::noteWindows(const Place& place, const std::string& from, const std::string& how,
                          std::optional<Look> then) {
    Look seen = then ? std::move(*then) : look();
    if (!seen.toastClass.empty()) seen.windows.push_back(seen.toastClass);
    for (const std::string& window : seen.windows) {
        if (record_.reached.contains(window)) continue;
        record_.reached[window] = fmt::format("{}: {}", place.opening->name,
                                              place.path.empty() ? "(home)" : joined(place.path, ", "));
        if (!from.empty() && window != from) record_.wayIn[window] = {from, how, place.path.size()};
    }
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
            for (const std::string& window : opened) record_.pushed.try_emplace(window, name);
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

}  // namespace desktop::crawl
