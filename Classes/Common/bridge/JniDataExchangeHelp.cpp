/*
 * Moves work from the Java side's threads to the render thread, and passes the app's life-cycle
 * callbacks on to the game.
 */
#include "Common/bridge/JniDataExchangeHelp.h"

#include "Common/GameApplication.h"
#include "Common/bridge/OCandCppHelper.h"
#include "engine/scene/Director.h"

void JniDataExchangeHelp::handOver(std::function<void()> work) {
    // Only the render thread may look at the scene.
    engine::post([work = std::move(work)] {
        // Checked when the work runs, not when it is posted, as the scene may change in between.
        if (engine::runningScene()) work();
    });
}

void JniDataExchangeHelp::GotoCreateRole() {
    GameApplication::goLogin();
}

void JniDataExchangeHelp::EnterBackGroud() {
    OCandCppHelper::EnterBackGroud();
}

void JniDataExchangeHelp::EnterFront() {
    OCandCppHelper::EnterFront();
}
