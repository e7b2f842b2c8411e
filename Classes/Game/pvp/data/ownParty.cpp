/*
 * Forwards calls to the party singleton, and names the replies that tell a caller the party may
 * have changed.
 */
#include "Game/player/data/ownParty.h"

#include "Game/pvp/data/GroupMessages.h"
#include "Game/pvp/data/Zan_GroupData.h"

void inviteToParty(uint32_t roleID, std::string name) {
    Zan_GroupData::getInstance()->invite(roleID, std::move(name));
}

size_t partySize() {
    return Zan_GroupData::getInstance()->getMembers().size();
}

std::span<const MessageId> partyChangeReplies() {
    // Static, since the returned span only points at the array and owns nothing.
    static constexpr MessageId replies[] = {GeneralTeamInviteResponseResult::id,
                                            GeneralTeamLeaveTeamResult::id, GeneralTeamDisbandTeamResult::id,
                                            GeneralTeamKickResult::id};
    return replies;
}
