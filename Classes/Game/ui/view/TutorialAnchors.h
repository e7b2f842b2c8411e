// A window's share of the tutorial guide: the nodes of its layouts at which a step can point.
#pragma once

#include <vector>

#include "Common/Engine.h"
#include "Game/ui/Tutorial.h"
#include "engine/scene/Node.h"

class TutorialAnchors {
public:
    /// Keeps the node if it is an anchor: named "tutorial", with a tag from 1100 on.
    void offer(std::string_view name, Node* node);
    void clear() { anchors_.clear(); }
    bool empty() const { return anchors_.empty(); }

    /// Shows the overlay of each step that may start at one of the anchors.
    void showDueSteps();
    /// Every frame, for a window that has anchors. Calls `check` when the guide is ready for its next
    /// step, and takes the overlay down while the guide must not disturb.
    void followGuide(const std::function<void()>& check);

private:
    std::vector<Ref<Node>> anchors_;
};
