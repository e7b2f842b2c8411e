// A group of menu items with one touch priority, of which one at a time can be pressed.
#pragma once

#include "engine/controls/MenuItem.h"

namespace engine {

/// Starts at the window centre. Its items are its children, or lie in plain nodes among them.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    void letGo();

    Weak<MenuItem> held_;
    Touch touch_;
    bool enabled_ = true;
};

}  // namespace engine
