// The line-up page: beside the order, it leads to filling a place and to a monster's equipment.
#pragma once

#include "Game/monsters/view/lineup/LineUpWindow.h"

class Zan_LayerGerTeam : public LineUpWindow {
public:
    Zan_LayerGerTeam();

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void check_posAndChangeCand(int place) override;
    void onCloseClicked() override;

    void onEnterNodeGerList(int place);
    void onEquipClicked2();
    // For the selected place; these do nothing without one.
    void onDetailClicked();
    void onLevelClicked();
    void onQualityClicked();
    void onGerClicked();

    Member<Node> commands_;
};
