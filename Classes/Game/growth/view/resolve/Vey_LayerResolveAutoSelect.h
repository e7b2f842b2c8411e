// The switches, by kind and star, of what the resolve screen may fill in by itself. A change holds at once,
// and is stored when the player confirms.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerResolveAutoSelect : public Zan_LayerWindow {
public:
    Vey_LayerResolveAutoSelect();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void toggle(size_t kind, size_t star);
    void onCommitClicked();

    /// By kind and star.
    std::map<std::pair<size_t, size_t>, Member<MenuItem>> switches_;
};
