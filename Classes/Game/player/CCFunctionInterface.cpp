/*
 * Carries a feature from a tap or a level-up to the screen. A tap that passes the level gate puts
 * the window from createFunctionDialog into the main scene's sub-layer slot; a level-up lays a
 * tip, built from the feature's configuration row, over the running scene itself. The base create
 * functions give null, which the slot functions answer with false, so a subclass overrides just
 * the parts that its feature has.
 */
#include "Game/player/CCFunctionInterface.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/Vey_FunctionActivatedTip.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/render/Pictures.h"

namespace NSGameFunction {

Ref<Zan_LayerWindow> CCFunctionInterface::createEntryDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> CCFunctionInterface::createFunctionDialog() {
    return nullptr;
}

// The guide's step is completed before the gate is asked, so a tap that the gate turns away
// completes it too.
void CCFunctionInterface::onEntryClicked(Node* /*sender*/) {
    completeOpenTutorialStep();
    if (passFunctionLevelGate(type_)) openFunctionDialog();
}

bool CCFunctionInterface::openFunctionDialog() {
    // The trail is told before the window goes in. The callback keeps the type instead of `this`
    // and looks the entrance up again, so it does not depend on this object still being there; it
    // also reopens without the level gate.
    Vey_FunctionManager::expectScreen(type_, [type = type_] {
        if (auto* again = Vey_FunctionManager::getInstance()->queryFunctionByType(type))
            again->openFunctionDialog();
    });
    return replaceMainSceneSubLayer(createFunctionDialog());
}

bool CCFunctionInterface::onRoleLevelUp(int level) {
    const Ref<Zan_LayerWindow> tip = createFunctionTipsByLevel(level);
    Scene* scene = engine::runningScene();
    if (!tip || !scene) return false;
    scene->addChild(tip, ZOrder::unlockTip);
    return true;
}

Ref<Zan_LayerWindow> CCFunctionInterface::createFunctionTipsByLevel(int level) {
    const Vey_FunctionItem* item = Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(type_);
    // The level must match exactly: with a needLevel of 12, level 12 gives a tip, while 11 and 13
    // give null.
    if (!item || item->needLevel != level || item->activateCcbi.empty()) return nullptr;
    logInfo("{}", format("%s : %d", item->activateCcbi, item->needLevel));
    Ref<Zan_LayerWindow> tip = Vey_FunctionActivatedTip::create(item->activateCcbi, this);
    if (tip) {
        onUnlockTipCreated();
    } else {
        logInfo("{}", format("pwnd isnull：%d", type_));
    }
    return tip;
}

bool CCFunctionInterface::replaceMainSceneLayer(const Ref<Zan_LayerWindow>& window) {
    MainSceneLayer* main = MainSceneLayer::running();
    if (!main || !window) return false;
    main->replaceMainLayer(window);
    return true;
}

bool CCFunctionInterface::replaceMainSceneSubLayer(const Ref<Zan_LayerWindow>& window) {
    MainSceneLayer* main = MainSceneLayer::running();
    if (!main || !window) return false;
    main->replaceSubLayer(window, true);
    return true;
}

void CCFunctionInterface::goFunctionHome() {
    if (MainSceneLayer* main = MainSceneLayer::running()) main->goLayerHome();
}

Zan_LayerWindow* CCFunctionInterface::getCurrentFunctionWnd() {
    const MainSceneLayer* main = MainSceneLayer::running();
    return main ? main->getSubLayer() : nullptr;
}

void CCFunctionInterface::removeUnusedResource() {
    engine::purgeUnusedPictures();
}

}  // namespace NSGameFunction
