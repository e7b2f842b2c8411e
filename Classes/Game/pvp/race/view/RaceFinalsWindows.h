// The race's finals record windows and the player's own fights.
#pragma once

#include "Game/pvp/race/view/RaceGroupWindows.h"

/// One finals fight split into its rounds under the final score; the first round is the lowest row.
class Vey_LayerFinalHistoryRecord : public RaceRecordWindow {
public:
    explicit Vey_LayerFinalHistoryRecord(const Vey_RaceRecord& fight);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_RaceRecord fight_;
    Member<Label> atkName_, defName_, atkScore_, defScore_;
    Member<Node> container_;
};

/// The finals fights as they are pushed, each with a congratulation, revealed a row at a time.
class Vey_LayerFinalRecordLive : public Vey_LayerGroupRecordLive {
public:
    static constexpr float refreshSeconds = 1.5f;

private:
    void onFightPushed(const Vey_RaceRecord& fight) override;
    void star();
    void tickRuningSchedule();

    int refreshCount_ = 0;
};

/// The player's own fights of the race, each under the title of its round.
class Vey_LayerSelfRaceRecord : public RaceRecordWindow {
public:
    Vey_LayerSelfRaceRecord();

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    void setData(const std::vector<Vey_RaceRecord>& fights);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Node> container_;
};
