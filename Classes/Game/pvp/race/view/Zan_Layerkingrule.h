// A short note on the king race with a button that goes to the race. It stays until the race's information
// says which of its windows to open.
#pragma once

#include "Game/ui/view/Zan_LayerWindowEx.h"

class Zan_Layerkingrule : public Zan_LayerWindowEx {
public:
    Zan_Layerkingrule();

    /// Opens the race's window when its information next arrives, unless this window has gone by then.
    void regestRaceInfo();

private:
    void bind(LayoutBinder& layout) override;
    void sc_race_info();
};
