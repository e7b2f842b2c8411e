// A talent's icon. It starts as a plain picture; in the tree it also shows its lock, level and running study.
#pragma once

#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/Widget.h"

struct Zan_NaturePointData;

class Zan_NodeNature : public Widget {
public:
    explicit Zan_NodeNature(int32_t natureID);

    void setIsSelect(bool selected) { selectionMark_->setVisible(selected); }
    /// Draws the talent as it stands now. From then on a tap selects it in the talent window.
    void setProssesVisiable();

private:
    void bind(LayoutBinder& layout) override;
    void followStudy(const Zan_NaturePointData& study);

    int32_t natureID_;
    Member<Sprite> face_, rim_;
    Member<Node> cover_, selectionMark_, levelBadge_, studyPanel_;
    Member<Menu> menu_;
    Member<ProgressTimer> progress_;
    Member<Label> level_, timeLeft_;
    Countdown countdown_{*this};
};
