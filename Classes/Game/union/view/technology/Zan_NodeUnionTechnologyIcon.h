// A technology's picture in the rim of its union level, locked while the union is below that level.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeUnionTechnologyIcon : public Zan_LayerWindow {
public:
    explicit Zan_NodeUnionTechnologyIcon(uint32_t tekID);

    void setTipVisible(bool visible) { tip_->setVisible(visible); }
    bool isTipVisible() const { return tip_->isVisible(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    uint32_t tekID_;
    Member<Node> locked_, tip_;
    Member<Sprite> icon_, frame_;
};

/// The rim of a technology unlocked at that union level: that of an item of as many stars, up to seven, or
/// a white one for a technology that every union has.
void showTechnologyFrame(Sprite* frame, uint16_t unionLevel);
