// The pop-up that announces a feature when the player reaches its level, and offers to go there.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_FunctionActivatedTip : public Zan_LayerWindow {
public:
    /// Null when the layout cannot be read.
    static Ref<Vey_FunctionActivatedTip> create(std::string_view layout,
                                                NSGameFunction::CCFunctionInterface* entrance);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onGoIndexClick();
    void onCloseClick();

    Weak<NSGameFunction::CCFunctionInterface> entrance_;
};
