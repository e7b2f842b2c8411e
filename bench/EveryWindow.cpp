/*
 * Gathers one list of named openers, offers the helpers that those openers use to put a window on
 * the screen, and undoes what an opener left behind. A caller takes the list from everyWindow,
 * builds a Rest while the main scene stands bare, and calls restore after each opener.
 */
#include "bench/EveryWindow.h"

#include <algorithm>

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/showRewards.h"
#include "bench/WindowOpeners.h"
#include "engine/scene/Director.h"

namespace bench {

const GerData& monster() {
    return *Zan_GerManager::getInstance()->getGerDataArray().front();
}

void over(const Ref<Zan_LayerWindow>& window) {
    if (window) pushOverMainScene(*window);
}

void onScene(const Ref<Node>& node) {
    constexpr int aboveTheWindows = 100;
    engine::runningScene()->addChild(node, aboveTheWindows);
}

void mainSceneShows(const Ref<Zan_LayerWindow>& window) {
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
}

std::vector<WindowOpener> everyWindow() {
    std::vector<WindowOpener> openers;
    for (const int type : Vey_FunctionManager::getInstance()->functionTypes()) {
        // The function number is captured by value, so each opener keeps its own after the loop
        // has ended.
        openers.push_back({fmt::format("function {}", type),
                           [type] { Vey_FunctionManager::getInstance()->goFunction(type); }});
    }
    for (const std::vector<WindowOpener>& windows :
         {collectionWindows(), playWindows(), homelandWindows(), eventWindows(), raidWindows(),
          unionWindows(), unionFeatureWindows(), raceWindows(), worldKingWindows()})
        openers.insert(openers.end(), windows.begin(), windows.end());
    return openers;
}

Rest::Rest(desktop::Journey& journey) : journey_(journey) {
    // The addresses serve for comparison alone and keep no child alive.
    for (const Ref<Node>& child : engine::runningScene()->getChildren()) children_.push_back(child.get());
}

void Rest::restore() const {
    engine::director().popToRootScene();
    journey_.runFrame();
    Scene* scene = engine::runningScene();
    // The new children are gathered first, since removing one while walking the scene's list would
    // change that list underfoot.
    std::vector<Node*> added;
    for (const Ref<Node>& child : scene->getChildren()) {
        if (std::ranges::find(children_, child.get()) == children_.end()) added.push_back(child.get());
    }
    for (Node* node : added) node->removeFromParent();
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    // Waiting here keeps late replies out of the next window's time.
    journey_.waitForReplies();
}

}  // namespace bench
