// An index page with the entrances of the bag, the monster list and the equipment list.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerPackage : public Zan_LayerWindow {
public:
    Vey_LayerPackage();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Node> bag_, monsters_, equipment_;
};
