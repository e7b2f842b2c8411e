// Today's bounty dungeon: a map of ten bosses and their boxes, the challenges left and the time until the
// next.
#pragma once

#include "Game/pve/view/StopMap.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeBountyBox;
class Vey_NodeBountyDungeon;

class Vey_LayerBounty : public Zan_LayerWindow {
public:
    Vey_LayerBounty();

private:
    struct Stop {
        int16_t bossId;
        Vey_NodeBountyDungeon* boss;
        Vey_NodeBountyBox* box;
    };

    void bind(LayoutBinder& layout) override;
    /// Builds the map of the dungeon that the manager has now, and counts down to its end.
    void resetList();
    void onResetWnd() override;
    void showTimes();

    Member<Node> mapArea_;
    Member<Label> timeLeft_;
    Member<Label> times_;
    std::array<Member<Node>, StopMap::stopCount> boxHolders_;
    StopMap map_;
    std::vector<Stop> stops_;
    Countdown countdown_{*this};
    Color timesColor_;
    /// The next redraw goes to the boss that is to be fought.
    bool advances_ = false;
};
