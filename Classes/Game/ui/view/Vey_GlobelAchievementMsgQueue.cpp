#include "Game/ui/view/Vey_GlobelAchievementMsgQueue.h"

#include "Common/audio/Zan_Audio.h"
#include "Game/ui/view/MainSceneLayer.h"

using engine::runningScene;

namespace {

int popUpZOrder(const Scene& scene) {
    const bool hasOverlay =
        std::ranges::any_of(Tag::mainOverlays, [&](int tag) { return scene.getChildByTag(tag); });
    return hasOverlay ? ZOrder::achievementOverOverlay : ZOrder::achievement;
}

}  // namespace

void Vey_GlobelAchievementMsgQueue::addMsgWnd(MakePopUp makePopUp) {
    if (makePopUp) popUps_.push_back(std::move(makePopUp));
}

void Vey_GlobelAchievementMsgQueue::addMsgWndQueue(const std::vector<MakePopUp>& popUps) {
    popUps_.insert(popUps_.end(), popUps.begin(), std::ranges::find_if(popUps, std::logical_not()));
}

void Vey_GlobelAchievementMsgQueue::popFront() {
    Scene* scene = runningScene();
    if (!MainSceneLayer::running() || scene->getChildByTag(Tag::achievement)) return;
    // One that cannot be made must not hold up the rest.
    Ref<Node> popUp;
    while (!popUp && !popUps_.empty()) {
        const MakePopUp makePopUp = std::move(popUps_.front());
        popUps_.pop_front();
        popUp = makePopUp();
    }
    if (!popUp) return;
    popUp->setPosition(engine::windowSize().center());
    scene->addChild(popUp, popUpZOrder(*scene), Tag::achievement);
    playSound(Sound::achievement);
}

void Vey_GlobelAchievementMsgQueue::onEnter() {
    Scene* scene = runningScene();
    const Ref<Node> popUp = scene ? scene->getChildByTag(Tag::achievement) : nullptr;
    if (!popUp) return;
    popUp->removeFromParent(engine::Cleanup::no);
    scene->addChild(popUp);
}
