// The clouds that close over the screen while one full page gives way to another.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerChangeAni : public Zan_LayerWindow {
public:
    /// Does nothing for a function type that has no entrance.
    static void change2Target(int type);

    Vey_LayerChangeAni();

    /// What to do while the screen is covered. Pass it through `guarded`.
    void setCallBack(std::function<void()> whenCovered) { whenCovered_ = std::move(whenCovered); }
    void start();

private:
    void onClosed();

    std::function<void()> whenCovered_;
};
