// One material of a technology: what has been donated of what is needed, and what the player holds. In a
// drawer a tap opens the donation pop-up; in the pop-up the cell only shows.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyMessages.h"

class Zan_LayerUnionTechnologyResource;

class Zan_NodeUnionTechnologyResource : public Zan_LayerWindow {
public:
    Zan_NodeUnionTechnologyResource(const TecMaterial& material, uint32_t tekID);

    Size getNodeSize() const { return nodeSize_->getContentSize(); }
    void setTipVisible(bool visible) { tip_->setVisible(visible); }
    void setIconClick(bool clickable) { clickable_ = clickable; }
    void updateMaterialNum();
    void updateMaterialHaveNum();
    void onIconClicked();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onDonated(const FamilyTekDonateResult& reply);
    Zan_LayerUnionTechnologyResource* popup() const;

    TecMaterial material_;
    uint32_t tekID_;
    int64_t donated_ = 0;
    int64_t held_ = 0;
    bool clickable_ = true;

    Member<Node> nodeSize_, tip_, animate_;
    Member<Sprite> icon_, frame_;
    Member<Label> name_, progress_, heldLabel_;
};
