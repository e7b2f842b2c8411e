// An unseen layer of the main scene. It counts the team's fight power up or down once a burst of changes has
// ended, and plays the effects of level breaks one after another.
#pragma once

#include <deque>

#include "Game/player/data/MonsterNews.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct LevelBreak;

class Vey_LayerFightPowerChange : public Zan_LayerWindow {
public:
    Vey_LayerFightPowerChange();

private:
    void awaitLastChange();
    void sc_ger_refresh_power();
    void queueEffect(const LevelBreak& push);
    void startFunc();

    uint64_t shownPower_;
    std::deque<Ref<Node>> effects_;
    MonsterRecordNews records_;
};
