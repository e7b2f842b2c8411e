// One bounty task: its targets, the places for the monsters sent against them with the chance of success,
// the reward, and the buttons to start it, share it, accept a friend's or stop it.
#pragma once

#include "Game/homeland/data/HomeMessages.h"
#include "Game/monsters/data/GerData.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerHomeTaskDetail : public Zan_LayerWindow {
public:
    explicit Vey_LayerHomeTaskDetail(int32_t taskID);

    int getSelectedPos() const { return selectedPos_; }
    void setSelectedPos(int position) { selectedPos_ = position; }
    /// Puts the monster into the selected place.
    void onSelect(const GerData& monster);
    /// Empties every place that holds the monster.
    void onUnSelect(uint64_t gerID);
    /// A placed monster was tapped: its place empties and is selected.
    void takeOut(int position, uint64_t gerID);
    /// An empty place was tapped.
    void selectPlace(int position);
    bool CheckIsInTask(uint64_t gerID) const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    const Vey_HomeTaskData* task() const;
    size_t targetCount() const;
    Node& placeNode(size_t position) const;
    void showTargets();
    void showReward();
    void addPos();
    void updatePos();
    void operate(HomeTaskOperation operation, uint32_t roleID);
    void onStartMission();
    void onBountryStart();
    void sc_operate(const HomeTaskOperateResult& reply);

    int32_t taskID_;
    int selectedPos_ = 1;
    std::array<uint64_t, 3> placed_{};
    bool canOperate_ = true;
    /// What was asked, for the word on its success.
    HomeTaskOperation sent_{};
    int sentCost_ = 0;
    Countdown countdown_{*this};
    RowList candidates_ = RowList::grid(4);

    std::array<Member<Node>, 3> arrangements_;
    std::array<Member<Node>, 6> targetHolders_, placeHolders_;
    Member<Node> before_, onGoing_, bounty_, scroll_;
    Member<Sprite> boxIcon_, boxFrame_;
    Member<Label> taskName_, name2_, description_, time_, rewardNum_, rewardName_, success_, cost_;
};
