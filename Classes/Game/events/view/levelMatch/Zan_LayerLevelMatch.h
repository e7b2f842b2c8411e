// The level race's page in the activity hub: the time left, how many are ranked, the player's place, and a
// row for each leading trainer with the reward of the place.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LevelMatchManager;
struct Zan_LevelMatchUnit;

class Zan_LayerLevelMatch : public Zan_LayerWindow {
public:
    /// Asks for the list; the reply redraws it.
    Zan_LayerLevelMatch();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void timeTick();

    Member<Label> timeCount_, rankCount_, myRank_;
    Member<Node> scroller_;
    RowList list_;
};

/// One ranked trainer. The first three places have their own plates.
class Zan_NodeLevelMatch : public Zan_LayerWindow {
public:
    /// An index past the list gives the plain plate with nothing on it.
    explicit Zan_NodeLevelMatch(int index);

    /// The room of a row.
    static Size getUnitSize();

private:
    void bind(LayoutBinder& layout) override;
    void show(const Zan_LevelMatchUnit& unit);
    void onIconClick();

    Member<Node> size_, rankNode_, rewardNode_, headNode_;
    Member<Sprite> roleIcon_;
    Member<Label> name_, level_;
    Member<Menu> menu_;
    uint32_t roleID_ = 0;
};
