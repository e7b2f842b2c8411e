// The home page's button of the homeland.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

/// Marked while a machine can be sown or harvested.
class Vey_NodeHomeLandEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeHomeLandEntry() : Vey_FunctionEntranceWnd(FunctionType::homeland) {}

private:
    bool hasNews() const override;
};
