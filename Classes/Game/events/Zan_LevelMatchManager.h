// The level race's entrance, and the client's copy of its list: who leads, by level, and the player's place.
#pragma once

#include "Game/events/ActivityEntrances.h"
#include "Game/events/data/LevelMatchMessages.h"

class Zan_LevelMatchManager : public Vey_CommandActivaty {
public:
    Zan_LevelMatchManager();

    /// Until the event's end, which comes some time after the race stops.
    bool allowShow() override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onLoadingScene() override { cs_activity_levelRank_open(); }

    void cs_activity_levelRank_open();
    void cs_activity_levelRank_refresh();

    /// In the server's order.
    const std::vector<Zan_LevelMatchUnit>& getArray() const { return units_; }
    /// Null past the end.
    const Zan_LevelMatchUnit* unitAt(int index) const;
    uint32_t getStopTime() const { return stopTime_; }
    uint32_t getEndTime() const { return endTime_; }
    uint32_t getRankLengh() const { return rankLength_; }
    /// 0 while the player is not on the list.
    uint32_t getMyRank() const { return myRank_; }

private:
    std::vector<Zan_LevelMatchUnit> units_;
    uint32_t stopTime_ = 0;
    uint32_t endTime_ = 0;
    uint32_t rankLength_ = 0;
    uint32_t myRank_ = 0;
};
