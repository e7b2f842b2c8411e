/*
 * Merges a received union record into the stored one, and reduces a full record to a ranking line.
 */
#include "Game/union/data/UnionRecords.h"

void Vey_FamilyInfo::update(Vey_FamilyInfo sent) {
    using Info = Vey_FamilyInfo;
    // Texts are filled in under an equal id only, so that one union's names and notice never carry
    // over to another.
    if (sent.familyID == familyID) {
        for (auto text :
             {&Info::name, &Info::createRoleName, &Info::ownerRoleName, &Info::notice, &Info::slogan}) {
            if ((sent.*text).empty()) sent.*text = this->*text;
        }
    }
    if (sent.trailingText.empty()) sent.trailingText = "0";
    // fields() does not carry this flag, so without this line the move would replace it with
    // whatever `sent` holds.
    sent.isHasUnion = isHasUnion;
    *this = std::move(sent);
}

Vey_FamilySummary Vey_FamilySummary::create(const Vey_FamilyInfo& info, uint16_t serverID) {
    // isRequest is not set here and so stays false.
    return {.familyID = info.familyID,
            .name = info.name,
            .ownerRoleName = info.ownerRoleName,
            .curNum = info.curNum,
            .level = info.level,
            .rank = info.rank,
            .notice = info.notice,
            .owernRoleID = info.ownerRoleID,
            .worldRank = info.worldRank,
            .slogan = info.slogan,
            .fightPower = info.fightPower,
            .score = info.familyScore,
            .crossRank = info.crossRank,
            .serverID = serverID};
}
