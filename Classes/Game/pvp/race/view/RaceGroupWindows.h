// The windows of the race's group stage: the players of a group still to play, a group's fights page by
// page, and the fights of the live group as they are played.
#pragma once

#include "Game/pvp/race/view/RaceRecordWindow.h"

/// The players of a group that has not played yet.
class Vey_LayerGroupPlayerList : public Vey_FunctionMainWnd {
public:
    explicit Vey_LayerGroupPlayerList(int group);

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void requestPlayerList(int group);
    void sc_race_fight_list(const RaceFightListReply& reply);

    int group_;
    Weak<Vey_PerfectRaceInterface> race_;
    RowList rows_;
    Member<Node> container_;
    Member<Label> title_;
};

/// A group's fights, twenty at a time, under the titles of their rounds, with a tab for each group.
class Vey_LayerGroupHistoryRecord : public RaceRecordWindow {
public:
    static constexpr uint16_t pageSize = 20;

    /// Null for no group.
    static Ref<Vey_LayerGroupHistoryRecord> create(int group);
    explicit Vey_LayerGroupHistoryRecord(int group);

    void selectGroup(int group);
    int getSelectedGroup() const { return selectedGroup_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onRowMade(size_t index) override;
    void sc_race_history(const RaceHistoryReply& reply);
    void requestPage(uint16_t firstIndex);

    int selectedGroup_ = 1;
    uint16_t loaded_ = 0;
    uint8_t lastStep_ = 0;
    int outstanding_ = 0;
    /// A page of fewer than twenty was the group's last.
    bool allLoaded_ = false;
    Member<Node> container_;
    Member<Label> title_;
};

/// The fights of the live group as the server plays them: the latest ten rows.
class Vey_LayerGroupRecordLive : public RaceRecordWindow {
public:
    static constexpr size_t mostItems = 10;

    Vey_LayerGroupRecordLive();

    void onEnter() override;
    void onExit() override;

protected:
    void onResetWnd() override;
    virtual void onFightPushed(const Vey_RaceRecord& fight);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> container_;
    Member<Label> status_;
};
