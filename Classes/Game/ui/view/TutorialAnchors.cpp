#include "Game/ui/view/TutorialAnchors.h"

#include "Game/ui/notYetAvailable.h"

namespace {

constexpr int firstAnchorTag = 1100;
constexpr int anchorZOrder = 100;

}  // namespace

void TutorialAnchors::offer(std::string_view name, Node* node) {
    if (name != "tutorial" || node->getTag() < firstAnchorTag) return;
    node->setZOrder(anchorZOrder);
    anchors_.push_back(node);
}

void TutorialAnchors::showDueSteps() {
    if (!empty()) notYetAvailable("Zan_TutorialManager");
}

// Without Zan_TutorialManager no step is ever due or open.

void TutorialAnchors::followGuide(const std::function<void()>& /*check*/) {}

void completeOpenTutorialStep() {}
