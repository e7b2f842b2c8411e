// The choice of a game server over the login screen: those used last, then all of them.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_SceneServerList : public Zan_LayerWindow {
public:
    Zan_SceneServerList();

    /// Tells the login screen, and closes.
    void choose(int serverId);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Node> holder_;
    RowList list_;
};
