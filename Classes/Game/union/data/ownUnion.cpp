/*
 * Answers other features' questions about the player's own union by forwarding them to
 * Zan_UnionManager, so that callers need not include it.
 */
#include "Game/player/data/ownUnion.h"

#include "Game/union/data/Zan_UnionManager.h"

const Vey_FamilyMember* ownUnionMember(uint32_t roleID) {
    const Vey_FamilyInfo& ownUnion = Zan_UnionManager::getInstance()->getInfo();
    // Without a union the member list is not consulted, whatever it still holds.
    return ownUnion.isHasUnion ? ownUnion.getMemberByUID(roleID) : nullptr;
}

const std::vector<Vey_FamilyMember>& ownUnionMembers() {
    return Zan_UnionManager::getInstance()->getInfo().members;
}

void noteOwnUnionMemberInvited(uint32_t roleID, uint32_t time) {
    Zan_UnionManager::getInstance()->setLocalTime(roleID, time);
}

void inviteIntoOwnUnion(uint32_t roleID) {
    Zan_UnionManager::getInstance()->cs_family_invite_request(roleID);
}
