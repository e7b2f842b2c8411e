// A skin's head in the skin window's row of skins.
#pragma once

#include "Game/ui/view/Widget.h"

struct Vey_RoleSkinTemplete;

/// 104x104. A tap makes the skin window show the skin.
class Vey_NodeRoleSkinIcon : public Widget {
public:
    Vey_NodeRoleSkinIcon();

    void setData(const Vey_RoleSkinTemplete& skin);
    int32_t getSkinID() const { return skinID_; }
    void setSelect(bool selected) { selectionMark_->setVisible(selected); }
    void setEquip(bool worn) { wornMark_->setVisible(worn); }
    void setMenuTouchEnable(bool enabled);

private:
    void bind(LayoutBinder& layout) override;
    void onButtionClick();

    Member<Menu> menu_;
    Member<Sprite> picture_;
    Member<Node> selectionMark_;
    Member<Node> wornMark_;
    int32_t skinID_ = 0;
};
