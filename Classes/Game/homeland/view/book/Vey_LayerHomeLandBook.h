// The level-up book: what the home's stage needs before the next (buildings at a level, homeland points),
// a button to raise each building, and one to raise the stage. The server decides both.
#pragma once

#include "Game/homeland/data/HomeTables.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerHomeLandBook : public Zan_LayerWindow {
public:
    Vey_LayerHomeLandBook();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onLevelUpClick();

    RowList needs_;
    Member<Node> content_;
    Member<Label> description_;
};

/// One need of the stage.
class Vey_NodeHomeLandUpdateNeed : public Zan_LayerWindow {
public:
    /// The need by its place in the current stage's list.
    explicit Vey_NodeHomeLandUpdateNeed(size_t index);

    Size getSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showBuilding(const Vey_HomeLandFunctionData& building);
    void onLevelUpClick();

    size_t index_;
    bool canRaise_ = false;
    Member<Node> size_, active_, complete_, add_, button_, gold_, build_, describe_;
    Member<Sprite> icon_, frame_;
    Member<Label> description_, hasGold_, process_;
    Member<Sprite> tens_, units_;
};
