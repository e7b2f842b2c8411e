// Where the Java side's callbacks reach the game.
#pragma once

#include <functional>

struct JniDataExchangeHelp {
    /// Runs the work on the render thread in the next frame, unless no scene runs then. Any thread.
    static void handOver(std::function<void()> work);

    /// The intro video has ended.
    static void GotoCreateRole();
    static void EnterBackGroud();
    static void EnterFront();
};
