// The ten fights in a row against a robot: a list whose fights appear one by one, each with what it won,
// and the result window of a single fight.
#pragma once

#include "Game/battle/data/FightOutcome.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// One fight of the series. Only the last can have won the chip.
class Vey_NodeStoneWarFightSweep : public Zan_LayerWindow {
public:
    /// Index -1 gives the bare layout, to measure.
    Vey_NodeStoneWarFightSweep(int index, RewardValues rewards, uint16_t chipID);

    Size getUnitSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    int index_;
    RewardValues rewards_;
    uint16_t chipID_;
    Member<Label> fightNumber_, chipName_;
    Member<Node> size_, reward_, failTip_, extraRewards_;
    std::array<Member<Label>, 3> extraNames_;
};

class Vey_LayerStoneWarFightSweep : public Zan_LayerWindow {
public:
    /// False when the reply's fights and reward lists do not pair up.
    static bool fits(const PlunderFightTenResult& reply) {
        return reply.rewards.size() == reply.outcomes.size();
    }
    Vey_LayerStoneWarFightSweep(const PlunderFightTenResult& reply, uint16_t chipID);

    void setCallBack(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    int getShownCount() const { return shown_; }

private:
    void bind(LayoutBinder& layout) override;
    void showOver();
    void close();

    std::vector<RewardValues> rewards_;
    uint16_t chipID_;
    int shown_ = 0;
    std::function<void()> onClose_;
    RowList list_;
    Member<Node> container_, end_;
    Member<Label> energyLow_;
};

/// After a single plunder fight: the chip, if won, and the same fight again after a lost one.
class Vey_LayerStoneWarResult : public Zan_LayerWindow {
public:
    explicit Vey_LayerStoneWarResult(const FightOutcome& outcome);

private:
    void bind(LayoutBinder& layout) override;
    void onFightAgainClick();

    BattleSetup battle_;
    bool done_ = false;
    Member<Node> reward_, lose_, win_, fightAgain_, backOnly_;
};
