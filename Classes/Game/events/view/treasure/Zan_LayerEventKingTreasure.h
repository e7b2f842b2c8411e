// The treasure hunt: a light runs round sixteen prize cells and stops on each cell that an explore hits;
// a lamp burst sends it on to further cells, a double doubles the next prize. Ten explores play one after
// another, and a skip shows what is left at once.
#pragma once

#include <bitset>

#include "Game/events/data/TreaHouseMessages.h"
#include "Game/events/view/treasure/TreasureWindow.h"

class Zan_KingTreasuresEventManager;

class Zan_LayerEventKingTreasure : public TreasureWindow {
public:
    Zan_LayerEventKingTreasure();
    ~Zan_LayerEventKingTreasure() override;

    bool isBusy() const { return busy_; }
    /// The cell where the light rests, from 0; -1 before the first run.
    int getLastStop() const { return lastStop_; }
    /// The cell that the light is on, from 0.
    int getLitCell() const { return litCell_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showStage() override;
    void updateMenuItem();

    void explore(bool ten);
    void onExplored(const TreaHouseExploreResult& reply);
    bool exploreOneTime();
    void goStart(const p_treaHouse_card& hit);
    void nextOne();
    void onTurnStop();
    void onOneRoundFinished();
    void onBeginRefresh();
    void passAll();
    void light(int index, bool shown);

    static Zan_KingTreasuresEventManager& hunt();

    Member<Node> rankNode_, passNode_;
    Member<Button> exploreFree_, exploreOne_, exploreTen_, rewardGet_, refresh_, skip_;
    Member<MenuItem> rankBar_;
    Member<Label> tenPrice_;
    std::array<Ref<Node>, 16> highlights_;
    std::vector<p_treaHouse_card> currentCards_;
    std::bitset<16> kept_;
    int lastStop_ = -1;
    int litCell_ = 0;
    int stepsDone_ = 0;
    int stepsTotal_ = 0;
    size_t hitIndex_ = 0;
    bool fast_ = false;
    bool busy_ = false;
    bool tenMode_ = false;
    bool listShown_ = false;
};
