// The head of one line-up position, a monster's or the trainer's, with its selection mark.
#pragma once

#include "Game/ui/view/Widget.h"

struct GerData;

struct TrainerHead {
    uint8_t titleId = 0;
    bool isMale = false;
    /// 0 for none.
    int skinId = 0;
    /// Below 1 the head is locked, and ignores taps.
    int level = 0;

    static TrainerHead ofPlayer();
};

/// 110x110, and its position is its middle. It is filled once.
class Zan_NodeGerAid : public Widget {
public:
    using OnTap = std::function<void()>;

    Zan_NodeGerAid(const GerData& monster, OnTap onTap);
    Zan_NodeGerAid(const TrainerHead& trainer, OnTap onTap);

    void setIsSelect(bool selected) { selectionMark_->setVisible(selected); }

private:
    explicit Zan_NodeGerAid(OnTap onTap);

    void bind(LayoutBinder& layout) override;
    void onIconClick();

    Member<Sprite> face_, frame_;
    Member<Node> selectionMark_, lock_;
    OnTap onTap_;
};
