// The war between the player's union and another: its calendar, the chosen fighters, both sides, the result.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/union/data/UnionTables.h"
#include "Game/union/data/UnionWarMessages.h"

class Zan_UnionWarDataManager : public Singleton<Zan_UnionWarDataManager>, private MessageListener {
public:
    Zan_UnionWarDataManager();

    const UnionWarInfo& getInfo() const { return info_; }
    UnionWarPhase phase() const { return info_.calendar.phaseAt(serverTime()); }
    /// Hours, minutes and seconds until a server time.
    static std::string countdownText(uint32_t until);
    const UnionWarOutcome& getOutcome() const { return outcome_; }

    // The fighters whom the union has chosen, by role id.

    const std::vector<uint32_t>& getFighterVec() const { return chosen_; }
    size_t getFighterNum() const { return chosen_.size(); }
    /// The position, or -1.
    int isInFighterVec(uint32_t roleID) const;
    /// Chooses or unchooses. On a full list, a new choice replaces the latest.
    void PushFigherToVec(uint32_t roleID);
    /// The server has answered that the union is signed up already.
    void markSigned() { info_.isSign = true; }

    // The sides, null until they have arrived. Any reply may replace them: keep role ids, not pointers.

    const Zan_FightUnionData* getUinionLeft() const { return own_ ? &*own_ : nullptr; }
    const Zan_FightUnionData* getUinionRight() const { return enemy_ ? &*enemy_ : nullptr; }
    const Zan_UnionFighter* findFighter(uint32_t roleID, bool isOur) const;
    /// The player on the own side.
    const Zan_UnionFighter* getIFighter() const;
    void spendOwnAttack();

    // The fighter whose record is being looked at.

    /// The look lasts through new fighter lists, until `clearNowCheckFighter`.
    void setNowCheckFighter(uint32_t roleID, bool isOur);
    void clearNowCheckFighter() { look_.roleID.reset(); }
    /// Null also when the fighter has left the side, or the request for the record went unanswered.
    const Zan_UnionFighter* getNowCheckFighter() const;
    bool getCheckIsOur() const { return look_.isOur; }
    const std::string& getCheckName() const { return look_.name; }

    // Reports and replays.

    const std::string* getLogFormatByTid(uint16_t id) const { return valueAt(reportFormats_, id); }
    /// Rich text that tells the fight from the attacker's or the defender's side; empty without a template.
    std::string reportLine(const Zan_UnionFighteRecord& record, bool asAttacker) const;
    /// Who fights in the replay that is asked for next.
    void setReplayNames(std::string attacker, std::string defender);
    uint64_t getNowReplayID() const { return nowReplayID_; }

    // Requests. Only the replay's shows the wait box itself.

    void cs_family_fight_info() { send(FamilyFightInfo{}); }
    void cs_family_fight_sign() { send(FamilyFightSign{chosen_}); }
    void cs_familyfight_get_fighter() { send(FamilyfightGetFighter{}); }
    void cs_familyfight_select_fighter() { send(FamilyfightSelectFighter{chosen_}); }
    void cs_family_fighter_info() { send(FamilyFighterInfo{}); }
    void cs_family_fight_attack(uint32_t serverID, uint32_t familyID, uint32_t defenderID);
    void cs_family_fight_result() { send(FamilyFightResult{}); }
    void cs_family_get_fight_record_list() { send(FamilyGetFightRecordList{}); }
    void cs_familyfighte_get_fighter_history(uint32_t roleID);
    void cs_family_fight_replay(uint64_t recordUID);

private:
    struct Look {
        std::optional<uint32_t> roleID;
        bool isOur = false;
        std::string name;
        /// Set while the fighter's record is awaited.
        std::optional<uint32_t> askedAt;
    };

    void sc_family_fight_info(const FamilyFightInfoReply& reply);
    void sc_family_fight_sign(const FamilyFightSignResult& reply);
    void sc_familyfight_get_fighter(const FamilyfightGetFighterReply& reply) { chosen_ = reply.value; }
    void sc_familyfight_select_fighter(const FamilyfightSelectFighterResult& reply);
    void sc_family_fighter_info(const FamilyFighterInfoReply& reply);
    void sc_family_fight_attack(const FamilyFightAttackResult& reply);
    void sc_familyfight_update_star_info(const FamilyfightUpdateStarInfo& push);
    void sc_family_fight_result(const FamilyFightResultReply& reply);
    void sc_family_fight_replay(const FamilyFightReplayReply& reply);

    UnionLineFormats reportFormats_ = readUnionLineFormats("xml/union/unionwar_report_richbox.xml");

    UnionWarInfo info_;
    UnionWarOutcome outcome_;
    std::vector<uint32_t> chosen_;
    std::optional<Zan_FightUnionData> own_;
    std::optional<Zan_FightUnionData> enemy_;
    /// False after a refusal, which leaves the last sides on show but the player out of the war.
    bool sidesAreCurrent_ = false;
    Look look_;

    uint64_t nowReplayID_ = 0;
    std::string replayAttacker_;
    std::string replayDefender_;
};
