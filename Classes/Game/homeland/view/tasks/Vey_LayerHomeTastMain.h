// The bounty task hall: the player's own tasks and those that friends share, each list with two tabs, and a
// row per task with its countdown.
#pragma once

#include "Game/homeland/data/Vey_HomeTaskData.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerHomeTastMain : public Zan_LayerWindow {
public:
    Vey_LayerHomeTastMain();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Label> points_;
    Member<Node> homeNotice_, shareNotice_;
};

class Vey_LayerHomeTask : public Zan_LayerWindow {
public:
    enum class Mode { own = 0, shared = 1 };

    explicit Vey_LayerHomeTask(Mode mode);

    /// The tasks of a tab, the best quality first, then the higher level.
    static std::vector<const Vey_HomeTaskData*> tasksOfTab(Mode mode, int tab);
    void refresh() { onResetWnd(); }
    void openDetail(int32_t taskID);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showTab(int tab);

    Mode mode_;
    int tab_ = 0;
    RowList list_;
    Member<Node> container_;
    Member<MenuItem> firstTab_, secondTab_;
    Member<Label> taskNum_, emptyHint_;
};

class Vey_HomeTaskUnit : public Zan_LayerWindow {
public:
    /// 0 gives a row only to measure.
    explicit Vey_HomeTaskUnit(int32_t taskID);
    static Size getUnitSize();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onSecond(int remaining);
    void onExpired();

    int32_t taskID_;
    Countdown countdown_{*this};
    Member<Node> finished_, size_;
    std::array<Member<Node>, 3> targetFrames_;
    std::array<Member<Sprite>, 3> targetTypes_;
    Member<Label> level_, name_, time_, points_, expiry_, rewardName_;
};
