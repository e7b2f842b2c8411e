// The end of a replay: both line-ups, with the fallen marked.
#pragma once

#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/results/ResultWindow.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/ui/view/Widget.h"

class Zan_LayerResultRepLay : public ResultWindow {
public:
    explicit Zan_LayerResultRepLay(const FightOutcome& outcome);

private:
    void bind(LayoutBinder& layout) override;

    BattleSetup battle_;
    Member<Label> ownName_, enemyName_;
    Member<Node> ownColumn_, enemyColumn_, victory_, defeat_;
};

/// One monster of such a line-up.
class Zan_NodeReplayGerUnite : public Widget {
public:
    Zan_NodeReplayGerUnite(const GerTemplete& kind, int rank, bool dead);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> face_, frame_, elite_;
    Member<Label> name_;
    Member<Node> deadMark_;
};
