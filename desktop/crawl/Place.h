// A screen that the crawl has reached, by the steps that lead there, and what the crawl can do on it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/crawl/Carried.h"
#include "desktop/crawl/GameWays.h"

namespace desktop::crawl {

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
Place placeAfter(const Place& place, int64_t stood);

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
    /// A row of a list or a control in one, as the 选择 of a monster's row in a pop-up that picks one.
    bool isInList = false;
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
bool holdsTheChooser(const Choice& choice, const Act& act);

/// The words of a key for a control that asks to confirm, since a confirmed change.
constexpr std::string_view sinceSaid = " since ";

/// The steps that keep back the replies to a tap and let them go after it, which are no taps.
bool holdsReplies(std::string_view step);
/// The taps of the steps: the waits of a fight played out, the hours pushed and the replies held back are
/// none.
size_t tapsIn(const std::vector<std::string>& steps);
/// How many times the path ends with the step, the waits and the replies held back between not counted.
size_t timesAtTheEnd(const std::vector<std::string>& path, const std::string& step);
/// Where a tap is among the steps that played it: the replies held back for it stand around it (`hold
/// replies`, `release replies`), and a wait that stands for a tap is its last step.
size_t tapAmong(const std::vector<std::string>& steps, const std::string& tap);

std::string joined(const std::vector<std::string>& words, std::string_view between);
std::vector<std::string> without(const std::vector<std::string>& some,
                                 const std::vector<std::string>& others);

}  // namespace desktop::crawl
