// The hidden attributes of one skin, a line each under a heading.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_RoleSkinDataResource : public Zan_LayerWindow {
public:
    explicit Vey_RoleSkinDataResource(int32_t skinID);

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pList", holder_); }
    void onResetWnd() override;

    int32_t skinID_;
    Member<Node> holder_;
    RowList list_;
};
