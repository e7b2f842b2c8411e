// What a path carries into the screens it leads to, so that a control which does otherwise there is tapped
// again: the row or icon chosen, the feature's hours pushed since its door, and a change that the player
// confirmed.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace desktop::crawl {

/// Where the player came into a feature's window, and the hours pushed since: once an hour has come, the
/// controls of that window, and the tap that leads into it again, do otherwise.
struct Hours {
    /// The step of the path that opened the window, if a tap did, and the window.
    std::optional<size_t> door;
    std::string window;
    /// The pushes sent since, and the window of each.
    std::vector<std::string> pushed;
    std::vector<std::string> pushedAt;
    /// The taps that changed what the player has since the door, as a sign-up.
    int changes = 0;
};

/// The pushes in the words of the crawl's keys, a run of one push as "race-next x3".
std::string hoursSaid(const std::vector<std::string>& pushed);

/// A caption-less row or icon that the last step chose, on which the controls that promise an act in its
/// window and those that hold it act: what they do differs from one choice to the next, as the bag's use
/// does with the item chosen, or the line-up's awakening with the monster. So do the controls that the choice
/// drew anew, as the slots of the page that the trainer's head turns to.
struct Choice {
    std::string row;
    std::vector<std::string> windows;
    /// The steps of the controls whose pictures or captions the choice changed.
    std::set<std::string> redrawn;
    /// Carried into the windows that a control made new by the choice opened, and on into those that they
    /// open, as the list of the trainer's slot chosen on his page and the refine window of a piece there:
    /// only what answered with a toast before is new in them (the refine's 更换, which found nothing to
    /// swallow for another piece).
    bool carried = false;
};

/// The tap that opened a window: the window of its control, and its step.
using Door = std::pair<std::string, std::string>;

/// A change of the player that he confirmed in a box, as handing his union over or leaving it: since then,
/// what asks him to confirm in the windows that he made it in may ask otherwise (leaving the union is no
/// longer refused to its leader), and so may the way into a window that the change closed (the union's door
/// leads to the list of unions once he has left his).
struct Confirmed {
    /// The box's control, by its key but for a choice; nothing before any such change.
    std::string change;
    /// The windows that the path opened and that were up at the change, and those that the renewed controls
    /// open since.
    std::set<std::string> windows;
    std::set<Door> doors;
};

}  // namespace desktop::crawl
