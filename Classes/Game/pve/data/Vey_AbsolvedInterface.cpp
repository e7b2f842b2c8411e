/*
 * Keeps the campaign's progress and reward states as the server last sent them, and sends the
 * challenges. Both are empty until the first progress reply, so lookups find nothing before it.
 */
#include "Game/pve/data/Vey_AbsolvedInterface.h"

#include "Game/pve/data/Vey_AbsolvedConfigure.h"

Vey_AbsolvedInterface::Vey_AbsolvedInterface() : CCFunctionInterface(FunctionType::campaign) {
    listen(&Vey_AbsolvedInterface::sc_battle_progress);
}

Vey_AbsolvedInterface::~Vey_AbsolvedInterface() {
    Vey_AbsolvedConfigure::destroyInstance();
}

Vey_ChapterProgress* Vey_AbsolvedInterface::getChapterProgressByType(int type) {
    return findBy(progress_, &Vey_ChapterProgress::type, type);
}

const Vey_ChapterRewardState* Vey_AbsolvedInterface::getChapterRewardState(uint16_t chapterId) const {
    const Vey_ChapterRewardState* state =
        findBy(rewardStates_, &Vey_ChapterRewardState::chapterID, chapterId);
    if (!state) logInfo("not find chapter {} reward state", chapterId);
    return state;
}

void Vey_AbsolvedInterface::cs_battle_challenge(uint8_t type, uint16_t dungeonId) {
    send(BattleChallenge{type, dungeonId});
    // Static, so the result window can read the pair without an instance of this class.
    LastType = type;
    LastDungeonID = dungeonId;
}

void Vey_AbsolvedInterface::sc_battle_progress(const BattleProgressReply& reply) {
    // Both lists are replaced whole, so pointers from the two getters must not be held across a
    // reply.
    progress_ = reply.progress;
    rewardStates_ = reply.rewardStates;
}
