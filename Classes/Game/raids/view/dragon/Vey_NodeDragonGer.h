// A monster of a boss raid's player report: its card, its hit points, and a cover once it has fallen.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeDragonGer : public Zan_LayerWindow {
public:
    Vey_NodeDragonGer();
    void setData(const Vey_Carlos_Fairy& monster);

protected:
    void bind(LayoutBinder& layout) override;

private:
    Member<Sprite> face_;
    Member<ProgressTimer> hp_;
    Member<Node> cover_;
};
