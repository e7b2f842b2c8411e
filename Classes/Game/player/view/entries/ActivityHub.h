// The activity hub's window as the buttons of its strip see it.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class ActivityHub {
public:
    /// Shows an activity's window below the strip. Null changes nothing.
    virtual void setCurActivaty(Ref<Zan_LayerWindow> window) = 0;
    /// Builds the strip anew.
    virtual void initFunctions() = 0;

protected:
    ~ActivityHub() = default;
};
