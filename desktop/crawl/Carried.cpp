/*
 * Lengthens the keys of acts by what came before them on the path: hours pushed, a confirmed
 * change, a push that redrew a window, a repeated tap. The note methods record after an act what
 * it opened, closed and changed, and the renew methods read that back when the next place's acts
 * are listed. The plain key stays without these endings, so what was learnt of a control is found
 * again under it. In actsHere the renewals for the door and the push run before tapOn, which
 * compares finished keys.
 */
#include "desktop/crawl/Crawler.h"

#include "desktop/crawl/Targets.h"

namespace desktop::crawl {

// Joins neighbouring repeats but keeps the order: a, a, b gives "a x2, b", while a, b, a stays as
// it is. An empty list gives an empty string.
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

// Hour acts are left alone. The path must not be empty once redrawnByThePush holds a window, as
// its front is read untested.
void Crawler::renewSinceThePush(const Place& place, std::vector<Act>& acts) {
    if (place.redrawnByThePush.empty()) return;
    for (Act& act : acts) {
        if (!act.isHour && place.redrawnByThePush.contains(act.window))
            act.key += " after " + place.path.front();
    }
}

// The count includes the act itself, so one means that no other control act shares its window. A
// key lengthened after this would no longer match tappedOn.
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

// Looks one window deep: the control has opened a confirm box itself, or has opened a window where
// some control did. It expects a plain key, as noteBoxes files them.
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
    // Closed windows go first, so that one both closed and opened keeps its new door.
    for (const std::string& window : closed) next.doors.erase(window);
    for (const std::string& window : opened) {
        if (!homeWindows_.contains(window)) next.doors[window] = {act.window, act.step};
    }
    next.confirmed = place.confirmed;
    // A renewed act passes the renewal on to the windows it opens, so their controls that ask to
    // confirm are renewed too.
    if (act.key.find(sinceSaid) != std::string::npos)
        next.confirmed.windows.insert(opened.begin(), opened.end());
    if (!changedPlayer || !act.window.starts_with(confirmBox)) return;
    Confirmed confirmed{.change = act.plainKey};
    for (const std::string& window : still.windows) {
        if (place.doors.contains(window) && !window.starts_with(confirmBox)) confirmed.windows.insert(window);
    }
    // Read from the place before the act, since next.doors has already lost the closed windows.
    // Confirm boxes are not left out here, so the control that opened a closed box counts as a
    // door.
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
        // The door is an index into the path, and its step alone is compared, as it stands in
        // another window than the feature's.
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
        // The face must be put together just as in facesOfControls, or every control would count
        // as redrawn. Old pointers serve only for the lookup and are not followed.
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
        // A course counts only while the hours pushed at this window are its proper beginning:
        // with courses a b c and a d, after a both b and d are offered, after a b only c. The size
        // test comes first because std::equal reads as many hours of the course as there are here.
        if (course.size() <= here.size() || !std::equal(here.begin(), here.end(), course.begin())) continue;
        const std::string_view next = course[here.size()];
        if (!offered.insert(next).second) continue;
        // The key lists the hours pushed at other windows too, not only those matched against the
        // course.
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

}  // namespace desktop::crawl
