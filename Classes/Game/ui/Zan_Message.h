// The one way to talk to the player outside the windows: toasts, wait boxes, confirm boxes and the
// edit-box prompt. All but the prompt first remove the box that is shown, but for the wait box of a request
// made after the one whose answer shows them: a late answer's confirm box stands above it, and the screen
// stays shielded until that request's own answer. A reply's confirm box is not taken by the replies that
// come after it, only by the next box or the player. Managers may include this.
//
// A box can outlive the window that opened it: pass callbacks through `guarded(this, ...)`.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "Common/Engine.h"
#include "Common/text/ResultText.h"

class Zan_MessageBox2;

/// A confirm box: `Zan_Message::showConfirm({.text = "...", .cancel = "取消", .onOk = ...})`.
struct Confirm {
    std::string title;
    std::string text;
    std::string ok = "确定";
    /// Without a cancel caption the box has one button.
    std::optional<std::string> cancel;
    std::function<void()> onOk;
    std::function<void()> onCancel;
    /// A screen point at whose height a two-button box is placed.
    std::optional<Point> at;
    /// The box comes from no step of the guide (a lost connection): while it is up, the guide takes its
    /// covers down, which would otherwise keep every touch from the box's buttons.
    bool holdsGuideBack = false;
};

class Zan_Message {
public:
    static constexpr float usualWaitSeconds = 15;
    /// A wait box fades out for this long after its seconds.
    static constexpr float waitFadeSeconds = 0.2f;
    /// However long a request asks for: a reply that has not come by then is not coming, and the player
    /// gets his screen back. A lost connection's box comes sooner.
    static constexpr float longestWaitSeconds = 60;
    /// How long a wait box of the seconds stays, its fade-out included.
    static float waitLasts(float seconds) { return std::min(seconds, longestWaitSeconds) + waitFadeSeconds; }

    /// A toast.
    static void showMessage(std::string_view text);
    /// A toast with the text of a result code; nothing when the table has none for it.
    static void showResult(ResultTexts table, int code);
    /// The same for a reply whose texts have the ids `firstTextId + code`.
    static void showNumberedResult(int firstTextId, uint8_t code);
    /// The same in a box with one button.
    static void showResultBox(std::string title, ResultTexts table, int code, std::string ok = "确定");

    static void showConfirm(Confirm confirm);
    /// The same box for the caller to place.
    static Ref<Zan_MessageBox2> createMessageBox(Confirm confirm);
    /// A box that the next message does not take away, as it would a box of its own, nor the next toast.
    static void showKeptBox(Confirm confirm);

    /// The wait box, which swallows every touch until removeALLMessage or the time-out. A caller that takes
    /// it away outside a reply's handler, at the end of an animation, takes away only this box: whatever came
    /// meanwhile in its place (a late answer's box, another request's wait) is not its own.
    static Weak<Node> showWait(float seconds = usualWaitSeconds, std::function<void()> onTimeout = {},
                               std::optional<Point> at = {});
    /// The same, unseen.
    static Weak<Node> blockTouches(float seconds);
    /// Takes away the box that showWait or blockTouches handed back, if it still stands.
    static void remove(const Weak<Node>& box);

    static void showEditBox(std::string_view title, std::string_view placeholder, std::string_view caption,
                            std::function<void(const std::string& typed)> onConfirm);

    /// Removes the confirm or wait box. A toast stays. In a reply's handler, a wait box shown after the
    /// reply's request went out stays: it waits for another request; so does a confirm box that another
    /// reply's handler showed, which the player has not closed.
    static void removeALLMessage();

    /// The scene that the boxes and toasts go on: the one that runs from the next frame, so that a box
    /// shown in the frame that pops a battle's scene (a result window's 再战) shows over the scene beneath
    /// and does not go with the battle.
    static Scene* boxScene();
};
