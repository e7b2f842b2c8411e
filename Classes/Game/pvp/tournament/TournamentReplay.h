// Asks for the replay of a tournament fight and plays it, for the record windows of the king race, the world
// king and its finals. Each says in a ReplayDescription which entrance must be there, how the request goes
// and which kind of fight the replay is; the rest is one piece. The battle scene's "watch again" asks for the
// same replay through the window that asked first, as long as it is still there.
//
//     class Vey_LayerGroupHistoryRecord : public Vey_FunctionMainWnd, public Vey_RaceRecordDelegate {
//         Vey_LayerGroupHistoryRecord() : Vey_RaceRecordDelegate(*this) { ... }
//     };
#pragma once

#include <string>

#include "Common/Engine.h"
#include "Game/battle/data/FightRecord.h"

namespace tournament {

struct ReplayDescription {
    /// The function whose entrance must be there for the request to go.
    int functionType = 0;
    /// Sends the request of the replay; the reply comes to the window that owns the delegate.
    void (*request)(uint64_t replayId) = nullptr;
    FightKind kind = FightKind::replay;
    /// The battle's ground; empty for the usual one.
    std::string_view background;
};

}  // namespace tournament

class TournamentReplayDelegate {
public:
    /// The owner is the window that mixes the delegate in, which guards the battle scene's callback.
    TournamentReplayDelegate(engine::Object& owner, const tournament::ReplayDescription& description);
    virtual ~TournamentReplayDelegate() = default;

    /// Keeps the replay and its two names (the attacker's first), shows the wait box and asks for it.
    virtual void onRecrodRequest(uint64_t uid, std::string name1, std::string name2);
    /// The battle scene's "watch again": asks for the kept replay again.
    virtual void onReplayCallBack();
    /// Plays the replay that came: the first name on the own side, the second on the opponent's.
    void playReplay(sc_fight fight);

    uint64_t getRecordUID() const { return recordUID_; }

    /// The nearest delegate above a node, itself included; null when there is none.
    static TournamentReplayDelegate* above(Node* node);

private:
    engine::Object& owner_;
    const tournament::ReplayDescription& description_;
    uint64_t recordUID_ = 0;
    std::string name1_;
    std::string name2_;
};
