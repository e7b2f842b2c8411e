// The trainer's talents: the tree, the progress that the server reports, and the requests that change it.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/TalentMessages.h"
#include "Game/player/data/TalentTree.h"

class Zan_RoleTalentManager : public Singleton<Zan_RoleTalentManager>, private MessageListener {
public:
    Zan_RoleTalentManager();

    const TalentTree& getNaturTempMap() const { return talents_; }
    const Zan_NatureTemplete* getTempleteByNature(int32_t natureID) const;
    const Zan_NaturePointData* getTempleteByPointID(int32_t pointID) const;

    /// The talent points that the trainer's level gives.
    static int getMaxPoint();
    int getRestPoint() const { return restPoint_; }
    int getSpentPoint() const { return getMaxPoint() - restPoint_; }
    /// The trainer level that opens the talents.
    int32_t getUnLockLevel() const { return unlockLevel_; }
    /// The diamonds that finish the running study at once.
    int32_t getNeedGold() const { return needGold_; }
    int16_t getCanBuyTimes() const { return canBuyTimes_; }

    void cs_talent_get_info() { send(TalentGetInfo{}); }
    void cs_talnet_study(int32_t natureID);
    /// Takes back the top level.
    void cs_talent_undo(int32_t natureID);
    /// Finishes the running study at once.
    void cs_talent_cooldown(int32_t natureID);

private:
    Zan_NaturePointData* findPoint(int32_t pointID) const;
    void learn(const TalentProgress& progress);

    void sc_talent_get_info(const TalentGetInfoReply& reply);
    void sc_talnet_study(const TalentStudyResult& reply);
    void sc_talnet_undo(const TalentUndoResult& reply);
    void sc_talnet_cooldowun(const TalentCooldownResult& reply);

    TalentTree talents_ = loadTalentTree();
    /// Into the tree, whose shape never changes.
    std::map<int32_t, Zan_NaturePointData*> points_;
    /// Two of the replies do not say which talent they are about.
    int32_t requestedID_ = 0;
    int32_t needGold_ = 0;
    int32_t unlockLevel_ = 0;
    int16_t canBuyTimes_ = 0;
    int16_t restPoint_ = 0;
};
