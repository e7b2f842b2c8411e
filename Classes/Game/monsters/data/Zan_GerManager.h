// The player's monsters exactly as the server reports them, and the tables of their kinds and growth.
// A pointer to a monster is good until the next message arrives: keep its id instead.
#pragma once

#include <optional>

#include "Common/IdIndex.h"
#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/GerStore.h"
#include "Game/monsters/data/GerTables.h"

class Zan_GerManager : public Singleton<Zan_GerManager>, private MessageListener {
public:
    Zan_GerManager();

    /// Tells of every change to the player's monsters, whichever message or call made it.
    StoreChanges& changes() { return changes_; }

    // Kinds and growth. The formulas are in GerRules.h.

    const GerTables& tables() const { return tables_; }
    const GerTemplete* getGerTempleteByID(uint16_t typeID) const;
    /// The same, in one step and without a word when there is none: for the look-ups of every monster of a
    /// list, where a missing kind is told once by whoever wants the kind itself.
    const GerTemplete* templateOf(uint16_t typeID) const { return templateIndex_.find(typeID); }
    const std::map<uint16_t, GerTemplete>& getGerTempleteMap() const { return tables_.templates; }
    uint64_t getExpByLevel(int level) const { return tables_.getExpByLevel(level); }
    uint16_t calLevelByExp(uint64_t exp) const { return tables_.calLevelByExp(exp); }

    // Names: "岩角羊 +3". One blank for a monster or a kind that does not exist.

    std::string getGerRealName(uint16_t typeID, uint16_t rank) const;
    std::string getGerRealName(uint64_t gerID) const;
    std::string getGerRealNameNoSpace(uint64_t gerID) const;
    std::string getGerRealNameWithType(uint16_t typeID, int form = 1) const;

    // Owned monsters

    /// The only query that knows the trainer's record, under `trainerGerID`.
    const GerData* getGerDataByUID(uint64_t gerID) const;
    /// In display order.
    const std::vector<const GerData*>& getGerDataArray() const;
    bool isGerExist(uint64_t gerID) const { return owned_.contains(gerID); }
    bool getGerInPackage(uint16_t typeID) const;
    /// Those that may serve as material: outside the team, rank 0 and below level 10.
    int getGerNumByType(uint16_t typeID) const;
    /// Those outside the team and the homeland, of rank 0.
    int getCanDonateGerNumByType(uint16_t typeID) const;
    /// 0 when the monster or its template is missing.
    int getGerTemplateStarByUID(uint64_t gerID) const;
    int64_t calEatExpByUID(uint64_t gerID) const;
    bool checkGerInHomeLand(uint64_t gerID) const;
    bool checkInSell(uint64_t) const { return true; }

    /// How many monsters have come since the player last looked.
    int getNewGerNum() const { return newGerNum_; }
    void setNewGerNum(int count) { newGerNum_ = count; }
    /// The card that the rank-up under way consumes, or 0.
    uint64_t getLastEnchanceGER() const { return lastEnchanceGER_; }
    void setLastEnchanceGER(uint64_t gerID) { lastEnchanceGER_ = gerID; }

    // Changes that other features' replies bring. Each passes over an unknown monster.

    /// For a field that has no operation here. Null when there is no such monster.
    GerData* editGerData(uint64_t gerID);
    /// The monster has left the team: no position, no details, attack and HP without equipment.
    void stripGer(uint64_t gerID);
    void setGerInHomeLand(uint64_t gerID, bool working);
    void clearGerForSell();
    /// Gives the monster its place in the display order anew, behind its equals.
    void updateGerData(uint64_t gerID);
    void sortGerDataArray() { orderStale_ = true; }

    // Requests

    void cs_ger_info();
    void cs_ger_eat(uint64_t eater, std::vector<uint64_t> food);
    void cs_ger_up_rank(uint64_t target, uint64_t material);
    /// Sells the monsters that are marked `readyForSold`.
    void cs_ger_sell();
    void cs_awake_ger(uint64_t gerID, uint8_t slot);
    void cs_awake_recast_ger(uint64_t gerID, uint8_t slot);
    void cs_awake_exchange_skill(uint64_t gerID, uint8_t slot);
    void cs_awake_cancel_skill(uint64_t gerID, uint8_t slot);

private:
    static IdIndex<const GerTemplete> indexTemplates(const GerTables& tables);
    const GerData* find(uint64_t gerID) const;
    std::string nameOf(uint64_t gerID, std::string_view beforeStep) const;
    int countSpare(uint16_t typeID, bool (*fits)(const GerData&)) const;
    void deriveMissingStats(GerData& monster) const;
    enum class Record { sentAgain, anew };
    void store(GerData&& monster, Record record = Record::sentAgain);
    void erase(uint64_t gerID);
    void removeGerByUID(uint64_t gerID);
    GerData* awakened(const auto& reply, ResultTexts failures, std::string_view missing);

    bool sc_ger_info(SerBuffer& bytes);
    void startList(uint64_t before);
    void makeRoomFor(uint64_t gerID, size_t bytesLeft);
    void sc_ger_new(GerNew&& push);
    bool sc_ger_new_list(SerBuffer& bytes);
    void sc_ger_update(const Partial<GerUpdate>& push);
    void sc_ger_update_exp(const GerUpdateExp& push);
    void sc_ger_del(const GerDel& push);
    void sc_ger_eat(const GerEatResult& reply);
    void sc_ger_up_rank(const GerUpRankResult& reply);
    void sc_ger_sell(const GerSellResult& reply);
    void sc_awake_ger(const AwakeGerResult& reply);
    void sc_awake_recast_ger(const AwakeRecastGerResult& reply);
    void sc_awake_exchange_skill(const AwakeExchangeSkillResult& reply);
    void sc_awake_cancel_skill(const AwakeCancelSkillResult& reply);

    const GerTables tables_ = GerTables::load();
    const IdIndex<const GerTemplete> templateIndex_ = indexTemplates(tables_);
    GerStore owned_;
    /// While a list's pages come: the last turn before its first page.
    std::optional<uint64_t> listedAfter_;
    /// Sorted when next asked for, so that a long list costs one sort.
    mutable std::vector<const GerData*> sorted_;
    mutable bool orderStale_ = false;
    uint64_t turns_ = 0;
    std::vector<uint64_t> eatList_;
    int newGerNum_ = 0;
    uint64_t lastEnchanceGER_ = 0;
    StoreChanges changes_;
};
