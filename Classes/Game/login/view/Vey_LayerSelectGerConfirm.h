// Asks whether the player really wants a starter, over the pick.
#pragma once

#include "Game/login/data/Starters.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerSelectGerConfirm : public Zan_LayerWindow {
public:
    /// Only the first three choices have a confirmation.
    static constexpr uint16_t layoutCount = 3;

    Vey_LayerSelectGerConfirm(uint16_t choice, const Starter& starter);

private:
    void bind(LayoutBinder& layout) override;
    void onConfirmClicked();

    Member<Sprite> card_, name_;
    uint16_t choice_;
};
