// The bar of six entrances at the foot of the main scene. It also hosts the guide's overlays, so hiding it
// hides only the bar itself.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerCommand : public Zan_LayerWindow {
public:
    Vey_LayerCommand();

    void setVisible(bool visible) override { command_->setVisible(visible); }
    bool getIsVisible() const { return command_->isVisible(); }
    /// The whole layer, the guide's overlays included.
    void setReelVisible(bool visible) { Zan_LayerWindow::setVisible(visible); }
    /// The bar itself, which a pop-up over the main scene's windows covers.
    Node& getCommandNode() const { return *command_; }
    /// The middle of a feature's button on the screen, where won prizes fly to; none if the bar has none.
    std::optional<Point> getEntryWorldCentre(int functionType) const;

private:
    void bind(LayoutBinder& layout) override;
    void initFunctions();

    std::array<Member<Node>, 6> anchors_;
    Member<Node> command_;
};
