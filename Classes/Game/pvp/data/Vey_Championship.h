// The entrance of the arena. It also asks for the replays of the top eight and plays the one chosen, which
// the battle scene's replay button asks for again.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/pvp/data/ArenaMessages.h"

class Vey_Championship : public NSGameFunction::CCFunctionInterface {
public:
    Vey_Championship();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onEntryClicked(Node* sender) override;

    uint64_t getFightReplayUID() const { return replay_.replayID; }
    /// The replay that the next 10810 plays, and the battle scene's button asks for again.
    void setFightReplay(const p_pvp_replay_info& replay) { replay_ = replay; }

    /// Shows the wait box.
    void cs_pvp_get_first_eight_replays();
    void cs_pvp_eight_replay(uint64_t replayID) { send(PvpEightReplay{replayID}); }

private:
    void sc_pvp_eight_replay(const PvpEightReplayResult& reply);

    p_pvp_replay_info replay_;
};
