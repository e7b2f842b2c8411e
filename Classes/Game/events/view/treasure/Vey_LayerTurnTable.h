// The turn table: the pointer spins and stops on the prize that the server chose, while the outer ring turns
// the other way and stops with the multiplier that came facing the same cell. Ten spins play from the
// tenth result to the first; a skip shows what is left at once.
#pragma once

#include "Game/events/data/LuckyRollMessages.h"
#include "Game/events/view/treasure/TreasureWindow.h"

class Vey_TurnTableManager;

class Vey_LayerTurnTable : public TreasureWindow {
public:
    static Ref<Vey_LayerTurnTable> create() { return make<Vey_LayerTurnTable>(); }
    Vey_LayerTurnTable();

    bool isBusy() const { return busy_; }
    /// The result being played, from 1; a ten-fold spin counts down from the last.
    size_t getPlayIndex() const { return playIndex_; }

private:
    void bind(LayoutBinder& layout) override;
    void showStage() override { updateUI(); }
    void updateUI();

    void startSpin(int speed);
    void onSpun(const LuckyRollSpins& reply);
    void stepSpin();
    void onTurnEnd();
    void updateGainedPropBox();
    void skip(bool byButton);
    void stopSpinning();

    static Vey_TurnTableManager& wheel();

    Member<Node> finger_, ring_, axis_, skipNode_, tenNode_, tenPriceNode_, tenLockedNote_;
    Member<Button> exploreOne_, ten_, skipButton_;
    Member<Label> tenPrice_;
    /// Falls by 5 each tenth of a second; the wheel turns at a tenth of it, in turns a second.
    int speed_ = 0;
    size_t playIndex_ = 0;
    bool busy_ = false;
};
