// The entrance of the stone war. It opens the main window once the state has come from the server.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct StoneInfoReply;

class Vey_StoneWarInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_StoneWarInterface() : CCFunctionInterface(FunctionType::stoneWar) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;
    void onEnterThisFunction(Node* sender) override;

    /// Null once it has been closed.
    Zan_LayerWindow* getMainWnd() const { return mainWnd_.get(); }

private:
    void onUnlockTipCreated() override;
    void sc_stone_info(const StoneInfoReply& reply);

    Weak<Zan_LayerWindow> mainWnd_;
};
