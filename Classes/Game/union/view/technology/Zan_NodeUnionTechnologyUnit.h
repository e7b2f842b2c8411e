// One technology in the technology window: its level, bonus, lock and progress, and a drawer with a cell for
// each material that its next level needs.
#pragma once

#include "Game/ui/view/DrawerList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyMessages.h"

class Zan_NodeUnionTechnologyIcon;

class Zan_NodeUnionTechnologyUnit : public Zan_LayerWindow, public DrawerRow {
public:
    explicit Zan_NodeUnionTechnologyUnit(uint32_t tekID);

    Size getUnitSize() const { return unitSize_->getContentSize(); }
    float getRowHeight() const override { return getUnitSize().height; }
    float getOpenDrawerHeight() const override { return open_ ? drawerHeight_ : 0; }
    bool isOpen() const { return open_; }
    float getPercent() const;
    /// The open or the closed look of the drawer's button.
    void setCellEnable(bool open);
    /// Shows the icon's tip when a material can be donated now, and hides it otherwise.
    void setTip();
    void onDrawerClicked();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showBonus(const Technology& row);
    void showLock(const Technology& row);
    void showProgress(bool animated);
    void onDonated(const FamilyTekDonateResult& reply);

    uint32_t tekID_;
    std::vector<TecMaterial> materials_;
    int64_t needed_ = 0;
    int64_t donated_ = 0;
    float drawerHeight_ = 0;
    bool open_ = false;
    Ref<Zan_NodeUnionTechnologyIcon> icon_;

    Member<Node> unitSize_, iconHolder_, drawer_, drawerSize_, menu_, nextAdd_, unlock_, maxLevel_;
    Member<Label> level_, name_, description_, value_, nextValue_, percentText_, unlockLevel_;
    Member<Sprite> drawerSprite_;
    Member<ProgressTimer> bar_;
    Member<MenuItem> drawerButton_;
};
