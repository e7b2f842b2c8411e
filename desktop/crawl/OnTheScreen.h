// What the crawl looks at on a screen, as a player would tell it: the windows shown and what each draws, the
// texts and pictures of a control, what a finger put down at it meets, and the fight, the match or the count
// that the player waits for.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Engine.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/Tappable.h"
#include "engine/scene/Director.h"

class Vey_LayerFightScene;
class Zan_LayerWindow;

namespace desktop::crawl {

using engine::Tappable;

/// What the player can tell of the game at a moment.
struct Look {
    std::vector<std::string> windows;
    std::vector<std::string> drawn;
    /// A toast is no window: it goes by itself, whatever was tapped.
    Weak<Node> toast;
    std::string toastClass;
    std::string toastText;
};

/// A class of a file's own, as the code names it.
std::string plainClass(std::string name);

bool promisesAnAct(std::string_view caption);
bool actsOnTheChoice(std::string_view caption);

std::string textsIn(const Node& node);
/// The pictures that it draws, by their file names.
std::string picturesIn(const Node& node);
/// The windows that hold it, the nearest first.
std::vector<std::string> windowsOf(const Node& node);
std::string windowOf(const Node& node);
bool isInside(const Node* node, const Node* ancestor);
/// Its window, and for a part of another window's screen (not a pop-up pushed over it), such as the raid
/// maps' chat button, the window that shows it: the part does otherwise in each.
std::string partOf(const Node& control);
/// Whether it is a button of the command bar or of the role's header, which stand over the pages.
bool isOfABar(const Node& node);

/// Whether the player waits for what the server brings by itself: a match that a toast or the control that
/// leaves it says the server is finding, or a flight under way, which its stop button shows.
bool awaitsTheServer();
/// The fight on the screen, which a scene of its own holds.
const Vey_LayerFightScene* fightOnScreen();
/// Whether a list that holds a control on the screen still scrolls by itself, as the activities' strip that
/// brings the entry just chosen to its middle: a finger put down on any of its controls stops it there.
bool aListScrolls();

/// The pictures and texts of the list's cell that holds the control, as an entry whose name and icon stand
/// beside its button: a place on the screen, which scrolling changes, tells no row. Nothing where the cell
/// holds more controls of its name, as a war map that is one cell of its list, its fighters all on it.
std::string faceOfTheCell(const Tappable& control, const ScrollView& list);

/// Adds the classes of the windows drawn that are not there yet, but for the wait box that stands while a
/// request is out; cheaper than a look, for every frame.
void windowsDrawn(std::vector<std::string>& windows, const Node* node = engine::runningScene());

/// What a finger at the middle of a control meets.
struct Reach {
    bool reached = false;
    /// The window of an unseen shield that takes the touch: nothing dims the control for the player.
    std::string unseenShield;
};

/// A control of a window beneath a pop-up's panel or list is drawn, but the pop-up takes the touch. The
/// finger is lifted off again without a tap.
Reach reachOf(const Screen& screen, const Tappable& control);

/// A button of a bar whose touch a shield that nothing draws took.
struct BarUnderAShield {
    Weak<const Tappable> control;
    std::string target;
    std::string shield;
};

/// A small window that is a button itself, with no control inside, as the home page's discount button.
struct WindowButton {
    const Zan_LayerWindow* window = nullptr;
    /// The words that a journey would use for it: the name of a picture that it draws, or at last its place.
    std::string target;
};

/// The windows on the screen that take a touch at their middle themselves, small enough to be a button and
/// with no control of their own: a player taps them as he taps a button.
std::vector<WindowButton> windowButtons(const Screen& screen);

/// What each shown window draws itself, by its class.
std::map<std::string, std::string> windowFaces();
/// The windows shown then that draw otherwise now.
std::set<std::string> redrawnWindows(const std::map<std::string, std::string>& then,
                                     const std::map<std::string, std::string>& now);
/// The nodes whose lines differ.
std::set<std::string> changedParts(const std::vector<std::string>& first,
                                   const std::vector<std::string>& second);

/// For each window with empty fields, the steps that type a line into each of them, as a mail needs its
/// recipient, title and text.
std::map<std::string, std::vector<std::string>> typingOf(const Screen& screen);
bool sendsTheField(const Tappable& control, std::string_view caption);

/// A count to a war's start on the screen, and the words of the crawl's keys for the controls of the map
/// that it stands on.
struct CountOnTheMap {
    const Node* count = nullptr;
    const Node* map = nullptr;
    std::string said;
};

CountOnTheMap countOnTheMap(const Screen& screen);
/// The feature's window that the main scene shows, in the words of the crawl's keys.
std::string windowBeneathSaid();
/// The party that the player is in, as the game knows it, in the words of the crawl's keys; nothing when he
/// is alone.
std::string partySaid();

}  // namespace desktop::crawl
