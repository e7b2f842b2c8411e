// The world hub: a page with a banner for each world feature that the player has reached.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerWorld : public Zan_LayerWindow {
public:
    Vey_LayerWorld();

    /// Opens the king race's window when its information next arrives.
    void regestRaceInfo();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    /// Scrolls the feature's banner into view and lays the guide's anchor on it.
    void bindTutorialPostion(int type);

    const std::vector<int> features_;
    RowList list_;
    Member<Node> container_;
    Member<Node> tutorial_;
};
