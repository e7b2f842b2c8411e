#include "Game/pve/view/campaign/Vey_LayerAbsolvedTeam.h"

#include "engine/nodes/ColorLayer.h"

Vey_LayerAbsolvedTeam::Vey_LayerAbsolvedTeam() : LineUpWindow(AddMarks::hidden) {
    constexpr uint8_t dimness = 190;
    addChild(make<ColorLayer>(colors::black, dimness));
    loadBoard();
}

bool Vey_LayerAbsolvedTeam::onTouchBegan(const Touch& touch) {
    // Also beside the places, so that the pop-up beneath gets none.
    LineUpWindow::onTouchBegan(touch);
    return true;
}
