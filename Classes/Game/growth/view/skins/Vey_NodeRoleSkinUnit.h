// One activation stage of a skin: a row, and under it a drawer with the materials and the activate button.
#pragma once

#include "Game/player/data/SkinMessages.h"
#include "Game/ui/view/DrawerList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// Its position is the bottom left of the row; the open drawer hangs below that.
class Vey_NodeRoleSkinUnit : public Zan_LayerWindow, public DrawerRow {
public:
    Vey_NodeRoleSkinUnit(int32_t skinID, int8_t stageID);

    Size getUnitSize() const { return rowSize_->getContentSize(); }
    Size getDrawerSize() const { return drawerSize_->getContentSize(); }
    bool isOpened() const { return drawer_->isVisible(); }
    float getRowHeight() const override { return getUnitSize().height; }
    float getOpenDrawerHeight() const override { return isOpened() ? getDrawerSize().height : 0; }
    /// Whether the row looks pressed, as it does while the drawer is open.
    void setCellEnable(bool pressed);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showState();
    void showStage();
    std::array<Node*, 4> tintedParts() const;

    bool isActivated() const;
    void setOpened(bool opened);
    void onDrawerClicked();
    void onActivateClick();
    void sc_skin_activate(const SkinActivateResult& reply);

    int32_t skinID_;
    int8_t stageID_;
    /// Those of the layout, which an activated stage wears.
    std::array<Color, 4> partColors_;

    Member<Node> rowSize_;
    Member<MenuItem> drawerButton_;
    Member<Sprite> icon_;
    Member<Sprite> iconFrame_;
    Member<Label> name_;
    Member<Label> description_;
    Member<Node> lock_;
    Member<Node> activatedMark_;
    /// Says why the drawer has no button to press yet.
    Member<Node> lockedHint_;
    Member<Node> canActivateMark_;
    Member<Node> arrowDown_;
    Member<Node> arrowUp_;
    Member<Node> drawer_;
    Member<Node> drawerSize_;
    std::array<Member<Node>, 5> materialHolders_;
    Member<Node> activateButton_;
};
