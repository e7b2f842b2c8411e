// Where a feature window's close button leads: back to the screen that the player opened it from, as the
// device's back key does, and not to whichever page the window's own close handler names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Singleton.h"

namespace engine {
class Node;
}

/// A screen that can be opened again: by its entrance's type, by a fixed screen of the main scene, or by
/// whatever opened it the first time.
struct TrailScreen {
    /// Screens with the same key are the same screen.
    std::string key;
    std::function<void()> reopen;
};

/// Lives for a login, across the main scenes that a battle ends and builds again.
class BackTrail : public Singleton<BackTrail> {
public:
    /// The next screen that takes the main scene's slots is this one. A main page starts the trail anew.
    void expect(TrailScreen screen, bool isPage);
    /// A page or a feature window has taken the main scene's slots.
    void onScreenChanged();
    /// While a close button's handler runs, a page that it opens gives way to the screen before: answers
    /// whether it went back there, in which case the caller opens nothing.
    bool goBack();
    /// A main scene is built with this page. After a battle, the screen that the player left for it comes
    /// back first, unless the player goes elsewhere.
    void onMainSceneBuilt(TrailScreen page);
    /// A window lies over the screen on show, and the player leaves from it: coming back reopens the screen
    /// and then the window.
    void overlay(std::string key, std::function<void()> reopen);
    /// The screen on show, still the same screen, opens again this way when the player comes back to it:
    /// as it stands now rather than as it was first opened.
    void reopenAs(std::function<void()> reopen);

    /// Whether this control, a button or a menu item, is the close or back control of a window.
    static bool isCloseButton(const engine::Node& control);
    /// Whether a tap on this control would reach its handler: enabled, shown, and not in a disabled menu.
    static bool isUsable(const engine::Node& control);
    /// Runs a control's handler; a close button's handler leads back along the trail.
    static void runHandler(const engine::Node* sender, const std::function<void()>& handler);
    /// Runs the way out of a window that has no close control as its close would: it leads back along the
    /// trail.
    static void runAsClose(const std::function<void()>& handler);

private:
    std::vector<TrailScreen> trail_;
    TrailScreen current_;
    std::optional<TrailScreen> expected_;
    bool expectsPage_ = false;
    /// The screen that the trail went back to, until it shows.
    std::optional<TrailScreen> returning_;
    /// The close that is under way leads where its handler says.
    bool leaving_ = false;
    int changes_ = 0;
    /// The screen that the player left for a battle, until it comes back or the player taps.
    std::optional<TrailScreen> resumed_;
};
