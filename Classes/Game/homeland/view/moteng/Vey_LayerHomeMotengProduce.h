// Production on a conquered Moteng level: pick a seven-star monster and the cost, start, watch the
// countdown and what has been gathered, and collect it, or stop early without a refund. With the reward
// icon that its lists show, and the pop-up at the end of a Moteng fight.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"
#include "Game/homeland/data/HomeMessages.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Widget.h"

class Vey_LayerHomeMotenIcon : public Widget {
public:
    Vey_LayerHomeMotenIcon(uint16_t typeID, int count, bool isMonster);

    static Size getNodeSize();
    bool getCantouch() const { return canTouch_; }
    void setCantouch(bool can) { canTouch_ = can; }

private:
    void bind(LayoutBinder& layout) override;
    void onIconClick();

    uint16_t typeID_;
    bool isMonster_;
    bool canTouch_ = true;
    Member<Sprite> icon_, frame_, levelSprite_;
    Member<Label> count_;
    Member<Node> size_;
};

/// The lists of a level: what it may bring, what it produces, and what a production has gathered.
enum class MotengList { probable, products, gathered };
void showMotengList(RowList& list, Node& holder, int position, MotengList kind);
/// The gathered rewards, items first, each kind by star, the best first.
RewardValues gatheredRewards(const Zan_RewardData& reward);

class Vey_LayerHomeMotengProduce : public Zan_LayerWindow {
public:
    explicit Vey_LayerHomeMotengProduce(int position);

    /// A monster of the picker was tapped.
    void choose(const GerData& monster);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    const Vey_HomeCirrusData* record() const;
    void showCost();
    void showMonsters();
    void onProduceClick();
    void onGetRewardClick();
    void onStopClick();
    void sc_operate(const HomeCirrusOperateResult& reply);

    int position_;
    uint64_t chosen_ = 0;
    MotengCost cost_ = MotengCost::energy;
    bool stopPending_ = false, collectPending_ = false, startPending_ = false;
    Countdown countdown_{*this};
    RowList monsters_ = RowList::horizontal(), products_ = RowList::horizontal(),
            products2_ = RowList::horizontal(), probable_ = RowList::horizontal(),
            probable2_ = RowList::horizontal(), gathered_;

    Member<Node> chooseMode_, notChosen_, costChoice_, monsterList_, productList_, probableList_,
        produceMode_, finished_, notFinished_, gatheredList_, productList2_, probableList2_;
    Member<Sprite> chosenCard_, producingCard_;
    Member<Label> goldPrice_, energyPrice_, timeLeft_;
    Member<MenuItem> goldSwitch_, energySwitch_;
};

class Vey_LayerHomeMotengResult : public ResultWindow {
public:
    /// Only the first five rewards show.
    Vey_LayerHomeMotengResult(int level, bool won, const RewardValues& rewards);

private:
    void bind(LayoutBinder& layout) override;
    void onBackClick();

    int level_;
    bool won_;
    std::array<Member<Node>, 5> holders_;
    Member<Node> rewardRow_;
    Member<Label> outcome_;
};
