// The end of an attack in a union war, with the stars that it took.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"

class Zan_LayerResultUnionWar : public ResultWindow {
public:
    Zan_LayerResultUnionWar(bool won, int score);

private:
    void bind(LayoutBinder& layout) override;
    static void onCompareClicked();

    Member<Node> failTip_, failButtons_;
    Member<Label> score_;
};
