// A list cell that knows whether a touch lies on it, with hooks for being pressed and chosen.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_TableCell : public Zan_LayerWindow {
public:
    virtual bool checkInTouch(Point world) const {
        return Rect{{}, getContentSize()}.contains(toLocal(world));
    }
    virtual void activate() {}
    virtual void selected() {}
    virtual void unselected() {}

    bool getIsTouchEnable() const { return isTouchEnable_; }
    void setIsTouchEnable(bool enable) { isTouchEnable_ = enable; }

private:
    bool isTouchEnable_ = true;
};
