// Shows completed achievements one at a time, and only on the main scene. A pop-up removes itself when
// it is dismissed, and the queue's owner then calls popFront for the next.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "Common/Engine.h"

class Vey_GlobelAchievementMsgQueue {
public:
    /// Makes one achievement's pop-up when its turn has come.
    using MakePopUp = std::function<Ref<Node>()>;

    /// An empty one is ignored.
    void addMsgWnd(MakePopUp makePopUp);
    /// Stops at the first empty one.
    void addMsgWndQueue(const std::vector<MakePopUp>& popUps);
    size_t msgCount() const { return popUps_.size(); }
    void clearMsg() { popUps_.clear(); }

    /// Shows the first pop-up, unless one is shown already or another scene runs.
    void popFront();
    /// For the main scene on entering: lets a shown pop-up enter again, ahead of the scene's controls.
    static void onEnter();

private:
    std::deque<MakePopUp> popUps_;
};
