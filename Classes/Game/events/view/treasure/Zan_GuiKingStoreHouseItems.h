// The small pieces of the treasure boards: a prize cell, a two-sided mark, and a touch shield with one hole.
#pragma once

#include "Game/events/data/TreasureRecords.h"
#include "Game/ui/view/Widget.h"
#include "engine/nodes/Particles.h"
#include "engine/scene/Layer.h"

/// One prize cell. A tap on it shows what the prize is.
class CPropBox : public Widget {
public:
    CPropBox();

    /// False when the prize's picture cannot be shown; a cell of no kind shows nothing.
    bool setCard(const p_treaHouse_card& card);
    const p_treaHouse_card& getCard() const { return card_; }
    /// The sparkle of a cell that has just been filled.
    void visableBlink(bool visible);
    /// For the copy that flies to the bag: the face and the rim as they are.
    std::pair<Ref<Sprite>, Ref<Sprite>> copyPropSprite() const;

private:
    void bind(LayoutBinder& layout) override;
    void setQuality(const p_treaHouse_card& card);
    void setFrame(std::string_view frame);
    void openSwap();
    void onCheckClicked() const;

    Member<Node> itemBox_, effectNode_;
    Member<Sprite> face_, quality_;
    Member<Label> num_;
    Member<engine::Particles> swap_, glow_;
    Ref<Timelines> timelines_;
    p_treaHouse_card card_;
};

/// Shows one of two nodes: the open one or the closed one. Inert until both are given.
class CStatusButton {
public:
    CStatusButton() = default;
    CStatusButton(Node* openNode, Node* closedNode) : openNode_(openNode), closedNode_(closedNode) {}

    void open() { show(true); }
    void close() { show(false); }

private:
    void show(bool opened);

    Weak<Node> openNode_, closedNode_;
};

/// Swallows every touch outside its rectangle, which is in world coordinates and empty at first.
class DisableTouchLayer : public Layer {
public:
    DisableTouchLayer();

    void setTouchablePosition(Rect world) { hole_ = world; }
    bool onTouchBegan(const Touch& touch) override { return !hole_.contains(touch.location); }

private:
    Rect hole_;
};
