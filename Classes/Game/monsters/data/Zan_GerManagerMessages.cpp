// The monster manager's requests, replies and pushes.
#include "Common/Engine.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

Zan_GerManager::Zan_GerManager() {
    afterEachReply([this] { changes_.changed(); });
    listenReading(GerInfoReply::id, &Zan_GerManager::sc_ger_info);
    listenReading(GerInfoReply::pushId, &Zan_GerManager::sc_ger_info);
    listen(&Zan_GerManager::sc_ger_new);
    listenReading(GerNewList::id, &Zan_GerManager::sc_ger_new_list);
    listen(&Zan_GerManager::sc_ger_update);
    listen(&Zan_GerManager::sc_ger_update_exp);
    listen(&Zan_GerManager::sc_ger_del);
    listen(&Zan_GerManager::sc_ger_eat);
    listen(&Zan_GerManager::sc_ger_up_rank);
    listen(&Zan_GerManager::sc_ger_sell);
    listen(&Zan_GerManager::sc_awake_ger);
    listen(&Zan_GerManager::sc_awake_recast_ger);
    listen(&Zan_GerManager::sc_awake_exchange_skill);
    listen(&Zan_GerManager::sc_awake_cancel_skill);
}

// The list and its changes

void Zan_GerManager::cs_ger_info() {
    send(GerInfo{});
}

bool Zan_GerManager::sc_ger_info(SerBuffer& bytes) {
    GerInfoPage<GerStream> reply;
    const uint64_t before = turns_;
    const Record record = listedAfter_ ? Record::anew : Record::sentAgain;
    // The page's number and count come first, so each monster knows whether its page counts.
    reply.monsters.take = [&](GerData&& monster) {
        if (reply.page > reply.pageCount) return;
        if (monster.typeID == 0) logInfo("有错");
        makeRoomFor(monster.gerID, bytes.remaining());
        store(std::move(monster), record);
    };
    const bool complete = readFields(bytes, reply);
    if (reply.page > reply.pageCount) return complete;
    if (!complete) logInfo("parse sc_ger_info error.");
    // A page that was cut short adds its whole records, but cannot say which monsters are gone.
    if (reply.page == 1 && complete) startList(before);
    // The monsters that the list leaves out go with its last page, and not with its first: a window that
    // redraws between two pages sees the monsters that it showed, not half of them, and keeps what the
    // player chose and where the list was. Those that a push placed meanwhile stay.
    if (reply.page < reply.pageCount || !listedAfter_) return complete;
    owned_.eraseUntil(*std::exchange(listedAfter_, std::nullopt));
    sortGerDataArray();
    return complete;
}

// The page's monsters were stored before it was known to be whole, as sent again; as the first of a whole
// list they come anew, and work nowhere.
void Zan_GerManager::startList(uint64_t before) {
    listedAfter_ = before;
    for (GerStore::Owned& owned : owned_) {
        if (owned.turn > before) owned.monster.isHomelandGer = false;
    }
}

// A monster that the store lacks and has no room for makes room at once for as many as the rest of the
// message could hold, so that the block moves once a list, where it would move again each time it grew; a
// list sent again moves nothing. The order's pointers into the block are then stale.
void Zan_GerManager::makeRoomFor(uint64_t gerID, size_t bytesLeft) {
    if (gerID == trainerGerID || owned_.hasRoom() || owned_.contains(gerID)) return;
    owned_.reserve(1 + bytesLeft / GerData::fewestBytes);
    sortGerDataArray();
}

void Zan_GerManager::sc_ger_new(GerNew&& push) {
    if (push.gerID == 0) logInfo("有错");
    store(std::move(push));
}

bool Zan_GerManager::sc_ger_new_list(SerBuffer& bytes) {
    GerNewMonsters<GerStream> push;
    push.monsters.take = [&](GerData&& monster) {
        makeRoomFor(monster.gerID, bytes.remaining());
        monster.isNew = true;
        store(std::move(monster));
        ++newGerNum_;
    };
    const bool complete = readFields(bytes, push);
    if (!complete) logInfo("parse sc_ger_info error.");
    return complete;
}

void Zan_GerManager::sc_ger_update(const Partial<GerUpdate>& push) {
    if (!push.complete) return logInfo("sc_ger_update error.");
    GerData* monster = editGerData(push.gerID);
    if (!monster) return logInfo("ger not exist.gerID:{}u", push.gerID);

    Zan_TeamData* team = Zan_TeamData::getInstance();
    team->setOldFightPower(team->getFightPower());
    monster->attributeList.clear();
    monster->quallity = push.quallity;
    monster->level = push.level;
    monster->attack = push.attack;
    monster->hpMax = push.hpMax;
    monster->fightPower = push.fightPower;
    monster->exp = push.exp;
    monster->proMean = push.proMean;
    monster->apply(push.rates);
    deriveMissingStats(*monster);
    updateGerData(push.gerID);
}

void Zan_GerManager::sc_ger_update_exp(const GerUpdateExp& push) {
    if (GerData* monster = editGerData(push.gerID)) monster->exp = push.exp;
}

// The ids that the store lacks are told in one line for the whole push: a list of thousands of them would
// otherwise write a line for each.
void Zan_GerManager::sc_ger_del(const GerDel& push) {
    size_t missing = 0;
    uint64_t firstMissing = 0;
    for (const uint64_t gerID : push.gerIDs) {
        if (isGerExist(gerID)) {
            erase(gerID);
        } else if (missing++ == 0) {
            firstMissing = gerID;
        }
    }
    if (missing == 1) logInfo("error:removeGerByUID UID:{} ger not exist.", firstMissing);
    if (missing > 1)
        logInfo("error:removeGerByUID UID:{} ger not exist. ({} ids not held)", firstMissing, missing);
}

// Eating, rank-up and selling. The new level or rank comes in an update ahead of the reply.

void Zan_GerManager::cs_ger_eat(uint64_t eater, std::vector<uint64_t> food) {
    eatList_ = std::move(food);
    send(GerEat{eater, eatList_});
}

void Zan_GerManager::sc_ger_eat(const GerEatResult& reply) {
    const std::vector<uint64_t> food = std::exchange(eatList_, {});
    if (reply.result != gerResultOk) {
        return Zan_Message::showConfirm(
            {.title = "吞噬失败", .text = resultText(gerEatFailures, reply.result)});
    }
    for (uint64_t gerID : food) {
        logInfo("remove general {}", gerID);
        erase(gerID);
    }
}

void Zan_GerManager::cs_ger_up_rank(uint64_t target, uint64_t material) {
    send(GerUpRank{target, material});
    lastEnchanceGER_ = material;
}

void Zan_GerManager::sc_ger_up_rank(const GerUpRankResult& reply) {
    lastEnchanceGER_ = 0;
    if (reply.result == gerResultOk) {
        logInfo("升品成功");
        removeGerByUID(reply.material);
        if (GerData* monster = editGerData(reply.target)) monster->attributeList.clear();
        return;
    }
    logInfo("升品失败,errcode:{}", reply.result);
    const std::string text = resultText(gerUpRankFailures, reply.result);
    if (reply.result == GerUpRankResult::needsRebirth) return Zan_Message::showMessage(text);
    if (!text.empty()) return Zan_Message::showConfirm({.text = text});
    // Nothing is said, but the wait that the request put up must not stay over the window.
    Zan_Message::removeALLMessage();
}

void Zan_GerManager::cs_ger_sell() {
    GerSell request;
    for (const GerData* monster : getGerDataArray()) {
        if (monster->readyForSold) request.gerIDs.push_back(monster->gerID);
    }
    send(request);
}

void Zan_GerManager::sc_ger_sell(const GerSellResult& reply) {
    if (reply.result != gerResultOk) {
        clearGerForSell();
        return logInfo("SC_GER_SELL errorcode:{}", reply.result);
    }
    owned_.eraseIf([](const GerData& monster) { return monster.readyForSold; });
    sortGerDataArray();
}

// Awakening

/// The monster that a reply changes; null after a refusal, which is shown.
GerData* Zan_GerManager::awakened(const auto& reply, ResultTexts failures, std::string_view missing) {
    if (reply.result != gerResultOk) {
        // A refusal without a text of its own says nothing, but takes down the request's wait.
        if (resultText(failures, reply.result).empty()) Zan_Message::removeALLMessage();
        Zan_Message::showResult(failures, reply.result);
        return nullptr;
    }
    GerData* monster = editGerData(reply.gerID);
    if (!monster) logInfo("{}", missing);
    return monster;
}

void Zan_GerManager::cs_awake_ger(uint64_t gerID, uint8_t slot) {
    send(AwakeGer{gerID, slot});
}

void Zan_GerManager::sc_awake_ger(const AwakeGerResult& reply) {
    if (GerData* monster = awakened(reply, awakeGerFailures, "gerdatacpp:觉醒的精灵不存在")) {
        monster->awakeMap[reply.slot] = reply.skillID;
    }
}

void Zan_GerManager::cs_awake_recast_ger(uint64_t gerID, uint8_t slot) {
    send(AwakeRecastGer{gerID, slot});
}

void Zan_GerManager::sc_awake_recast_ger(const AwakeRecastGerResult& reply) {
    if (GerData* monster = awakened(reply, awakeRecastFailures, "gerdatacpp:重置觉醒的精灵不存在")) {
        monster->resetAwakeMap[reply.slot] = reply.skillID;
    }
}

void Zan_GerManager::cs_awake_exchange_skill(uint64_t gerID, uint8_t slot) {
    send(AwakeExchangeSkill{gerID, slot});
}

void Zan_GerManager::sc_awake_exchange_skill(const AwakeExchangeSkillResult& reply) {
    if (GerData* monster = awakened(reply, awakeExchangeFailures, "gerdatacpp:重置的精灵不存在")) {
        monster->awakeMap[reply.slot] = reply.skillID;
        monster->resetAwakeMap.erase(reply.slot);
    }
}

void Zan_GerManager::cs_awake_cancel_skill(uint64_t gerID, uint8_t slot) {
    send(AwakeCancelSkill{gerID, slot});
}

void Zan_GerManager::sc_awake_cancel_skill(const AwakeCancelSkillResult& reply) {
    if (GerData* monster = awakened(reply, awakeCancelFailures, "gerdatacpp:重置dd的精灵不存在")) {
        monster->resetAwakeMap.erase(reply.slot);
    }
}
