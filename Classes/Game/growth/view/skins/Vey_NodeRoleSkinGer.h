// The face of a monster that goes with a skin.
#pragma once

#include "Game/ui/view/Widget.h"

/// 80x80. After setIsClick(true) a tap opens the details of its kind.
class Vey_NodeRoleSkinGer : public Widget {
public:
    Vey_NodeRoleSkinGer(uint16_t typeID, int rank);

    bool getIsClick() const { return isClick_; }
    void setIsClick(bool opensDetail) { isClick_ = opensDetail; }
    void setMenuTouch(bool enabled);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> face_;
    Member<Sprite> frame_;
    Member<Menu> menu_;
    uint16_t typeID_;
    bool isClick_ = false;
};
