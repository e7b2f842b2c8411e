// The guide's pointer: it dims and shields all but the place of an anchor, and offers to skip the guide.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerTutorial : public Zan_LayerWindow {
public:
    explicit Zan_LayerTutorial(Node& anchor);

private:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    void onResetWnd() override;
    void onSkipClicked();

    Weak<Node> anchor_;
    Member<Menu> menu_;
    Member<Node> skip_;
    Member<Button> skipButton_;
};
