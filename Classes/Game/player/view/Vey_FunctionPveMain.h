// The PVE and PVP hubs: a strip of entrances that pops up above the command bar, and closes at a touch
// beside or above it.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_FunctionPveMain : public Zan_LayerWindow {
public:
    Vey_FunctionPveMain();

    void onOpen();
    /// Keeps all touches out until the strip has left, and then removes the hub.
    void onClose();

    bool onTouchBegan(const Touch& touch) override;
    bool onBackKey() override;

protected:
    Vey_FunctionPveMain(std::string_view stripLayout, std::initializer_list<int> types);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void initFunctions(std::initializer_list<int> types);
    void onCloseComplete();

    std::array<Member<Node>, 8> holders_;
    Member<Node> frame_;
    Member<Node> strip_;
    std::vector<Ref<Zan_LayerWindow>> entries_;
    /// What keeps the touches out while the strip leaves; the box that a window opened meanwhile shows in
    /// its place is that window's.
    Weak<Node> closingShield_;
};

class Vey_FunctionPvpMain : public Vey_FunctionPveMain {
public:
    Vey_FunctionPvpMain();
};
