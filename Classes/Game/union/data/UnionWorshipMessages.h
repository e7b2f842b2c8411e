// The replies of worship, which only the worship window reads: a new task, or a challenge's fight.
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/union/data/UnionMessages.h"

struct FamilyWorshipReply {
    static constexpr MessageId id = 13371;
    static constexpr int8_t success = 1;
    UnionWorshipKind kind{};
    int8_t result = success;
    uint32_t taskId = 0;
    void fields(auto& io) {
        io(kind, result);
        if (result == success) io(taskId);
    }
};

struct FamilyWorshipChallengeReply {
    static constexpr MessageId id = familyWorshipChallengeReply;
    int8_t result = 1;
    sc_fight fight;
    /// What the fight earned; the claim gives as much.
    uint32_t rewardNumber = 0;
    bool hasFight() const { return result == 1 || result == 2; }
    void fields(auto& io) {
        io(result);
        if (hasFight()) io(wire::Unused{2}, fight, rewardNumber);
    }
};
inline constexpr ResultText familyWorshipChallengeFailures[] = {{3, TextId{"50000005"}},
                                                                {4, TextId{"50000006"}}};
