#include "Game/ui/view/TutorialAnchors.h"

#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Zan_LayerTutorial.h"
#include "Game/ui/view/Zan_LayerTutorialDialog.h"

namespace {

constexpr int anchorZOrder = 100;

/// The command bar hosts the overlays, but for two anchors in pop-ups that lie above it. Null in a scene
/// without a command bar.
Node* hostFor(int tag) {
    Scene* scene = engine::runningScene();
    Node* commandBar = scene ? scene->getChildByTag(Tag::commandBar) : nullptr;
    const bool inPopUp = tag == 1113 || tag == 1142;
    return commandBar && inPopUp ? scene : commandBar;
}

void showOverlay(Node& anchor) {
    const int tag = anchor.getTag();
    Node* host = hostFor(tag);
    if (!host) return;
    if (tag < TutorialTag::firstDialog) {
        host->addChild(make<Zan_LayerTutorial>(anchor), ZOrder::tutorial, tag);
    } else {
        host->addChild(make<Zan_LayerTutorialDialog>(), ZOrder::tutorial, tag);
    }
}

}  // namespace

void TutorialAnchors::offer(std::string_view name, Node* node) {
    if (name != "tutorial" || node->getTag() < TutorialTag::firstPointer) return;
    node->setZOrder(anchorZOrder);
    anchors_.push_back(node);
}

void TutorialAnchors::showDueSteps() {
    for (const Ref<Node>& anchor : anchors_) {
        Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
        if (!guide->canTriggerByTagID(anchor->getTag())) {
            anchor->removeAllChildren();
        } else if (const int needless = guide->GataOpenSkip(); needless > 0) {
            anchor->removeAllChildren();
            for (int step = 0; step < needless; ++step) guide->triggerComplete();
        } else {
            guide->setIsOpen(true);
            showOverlay(*anchor);
        }
    }
}

void TutorialAnchors::followGuide(const std::function<void()>& check) {
    Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
    if (guide->isHeldBack()) {
        guide->withdrawOpenStep();
    } else if (!guide->getIsOpen()) {
        check();
    }
}

void removeTutorialOverlay(int tag) {
    if (Node* host = hostFor(tag)) {
        host->removeChildByTag(tag);
    } else {
        logInfo("删除引导失败");
    }
}

bool TutorialChapterWindow::isCurrent() {
    const MainSceneLayer* main = MainSceneLayer::running();
    return main && dynamic_cast<const TutorialChapterWindow*>(main->getSubLayer());
}
