// The store and the questions about it. The messages are in Zan_GerManagerMessages.cpp.
#include "Game/monsters/data/Zan_GerManager.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Game/monsters/data/GerOrder.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Zan_TeamData.h"

namespace {

constexpr auto noName = " ";

bool isInTeam(const GerData& monster) {
    return Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

struct Place {
    uint64_t key;
    uint64_t turn;
    const GerData* monster;
};

/// By key, then by turn. A byte at a time from the turn's lowest to the key's highest, each pass keeping
/// the order of the one before: a long list costs a few passes over it, where the comparisons of a sort
/// would each guess their way through it. Places that come in the order of their turns, as a whole list's
/// do, need the key's passes only. The passes are plain steps over plain tables, since each step is taken
/// for every monster once a byte.
void sortPlaces(std::vector<Place>& places) {
    constexpr int bytes = 2 * sizeof(uint64_t);
    constexpr int values = 256;
    const size_t count = places.size();
    if (count < 2) return;
    const int first = std::ranges::is_sorted(places, {}, &Place::turn) ? sizeof(uint64_t) : 0;
    std::array<uint32_t, bytes * values> counts{};
    uint32_t* const table = counts.data();
    std::vector<Place> sorted(count);
    Place* from = places.data();
    Place* to = sorted.data();
    for (const Place* place = from; place != from + count; ++place) {
        for (int byte = first; byte < bytes; ++byte) {
            const uint64_t word = byte < 8 ? place->turn : place->key;
            ++table[(byte * values) + static_cast<uint8_t>(word >> (8 * (byte % 8)))];
        }
    }
    for (int byte = first; byte < bytes; ++byte) {
        uint32_t* const starts = table + byte * values;
        const int shift = 8 * (byte % 8);
        // A byte that every place shares moves nothing.
        if (starts[static_cast<uint8_t>((byte < 8 ? from->turn : from->key) >> shift)] == count) continue;
        uint32_t start = 0;
        for (int value = 0; value < values; ++value) {
            const uint32_t many = starts[value];
            starts[value] = start;
            start += many;
        }
        for (const Place* place = from; place != from + count; ++place) {
            const uint64_t word = byte < 8 ? place->turn : place->key;
            to[starts[static_cast<uint8_t>(word >> shift)]++] = *place;
        }
        std::swap(from, to);
    }
    if (from != places.data()) places.swap(sorted);
}

}  // namespace

IdIndex<const GerTemplete> Zan_GerManager::indexTemplates(const GerTables& tables) {
    IdIndex<const GerTemplete> index;
    for (const auto& [typeID, kind] : tables.templates) index.add(typeID, &kind);
    index.shrink();
    return index;
}

const GerTemplete* Zan_GerManager::getGerTempleteByID(uint16_t typeID) const {
    const GerTemplete* kind = templateOf(typeID);
    if (!kind) logInfo("ID:{} ger not exist.", typeID);
    return kind;
}

std::string Zan_GerManager::getGerRealName(uint16_t typeID, uint16_t rank) const {
    const GerTemplete* kind = getGerTempleteByID(typeID);
    return kind ? kind->nameAtRank(rank) : noName;
}

std::string Zan_GerManager::getGerRealName(uint64_t gerID) const {
    return nameOf(gerID, " ");
}

std::string Zan_GerManager::getGerRealNameNoSpace(uint64_t gerID) const {
    return nameOf(gerID, "");
}

std::string Zan_GerManager::getGerRealNameWithType(uint16_t typeID, int form) const {
    const GerTemplete* kind = getGerTempleteByID(typeID);
    return kind ? kind->getGerName(form) : noName;
}

std::string Zan_GerManager::nameOf(uint64_t gerID, std::string_view beforeStep) const {
    const GerData* monster = find(gerID);
    const GerTemplete* kind = monster ? getGerTempleteByID(monster->typeID) : nullptr;
    return kind ? kind->nameAtRank(monster->quallity, beforeStep) : noName;
}

const GerData* Zan_GerManager::find(uint64_t gerID) const {
    const GerStore::Owned* owned = owned_.find(gerID);
    return owned ? &owned->monster : nullptr;
}

const GerData* Zan_GerManager::getGerDataByUID(uint64_t gerID) const {
    if (gerID == trainerGerID) return Vey_TrainerData::getInstance()->getTrainer();
    const GerData* monster = find(gerID);
    if (!monster) logInfo("UID:{} ger instance not exist.", gerID);
    return monster;
}

const std::vector<const GerData*>& Zan_GerManager::getGerDataArray() const {
    if (!std::exchange(orderStale_, false)) return sorted_;

    std::vector<Place> places;
    places.reserve(owned_.size());
    // Monsters without a template are told in one line for the whole order: a list of thousands of them
    // would otherwise write a line for each, each time that a window lists them.
    size_t untemplated = 0;
    uint16_t firstUntemplated = 0;
    for (const GerStore::Owned& owned : owned_) {
        const GerData& monster = owned.monster;
        const GerTemplete* kind = templateOf(monster.typeID);
        if (!kind && untemplated++ == 0) firstUntemplated = monster.typeID;
        places.push_back({gerOrderKey(monster, kind, isInTeam(monster)), owned.turn, &monster});
    }
    if (untemplated == 1) logInfo("[Error]:ivalid gerID {}", firstUntemplated);
    if (untemplated > 1)
        logInfo("[Error]:ivalid gerID {} ({} monsters without a template)", firstUntemplated, untemplated);
    sortPlaces(places);

    sorted_.clear();
    for (const Place& place : places) sorted_.push_back(place.monster);
    return sorted_;
}

bool Zan_GerManager::getGerInPackage(uint16_t typeID) const {
    return std::ranges::any_of(owned_, [&](const auto& owned) { return owned.monster.typeID == typeID; });
}

int Zan_GerManager::getGerNumByType(uint16_t typeID) const {
    constexpr int highestMaterialLevel = 9;
    return countSpare(typeID, [](const GerData& monster) { return monster.level <= highestMaterialLevel; });
}

int Zan_GerManager::getCanDonateGerNumByType(uint16_t typeID) const {
    return countSpare(typeID, [](const GerData& monster) { return !monster.isHomelandGer; });
}

int Zan_GerManager::countSpare(uint16_t typeID, bool (*fits)(const GerData&)) const {
    return static_cast<int>(std::ranges::count_if(owned_, [&](const auto& owned) {
        const GerData& monster = owned.monster;
        return monster.typeID == typeID && monster.quallity == 0 && fits(monster) && !isInTeam(monster);
    }));
}

int Zan_GerManager::getGerTemplateStarByUID(uint64_t gerID) const {
    const GerData* monster = find(gerID);
    return monster ? monster->getTemplateStar() : 0;
}

int64_t Zan_GerManager::calEatExpByUID(uint64_t gerID) const {
    const GerData* monster = find(gerID);
    return monster ? calGerEatExp(monster->getTemplateStar(), monster->exp) : 0;
}

bool Zan_GerManager::checkGerInHomeLand(uint64_t gerID) const {
    const GerData* monster = find(gerID);
    return monster && monster->isHomelandGer;
}

GerData* Zan_GerManager::editGerData(uint64_t gerID) {
    GerStore::Owned* owned = owned_.find(gerID);
    if (!owned) return nullptr;
    sortGerDataArray();
    return &owned->monster;
}

void Zan_GerManager::stripGer(uint64_t gerID) {
    GerData* monster = editGerData(gerID);
    if (!monster) return;
    monster->pos = 0;
    monster->attributeList.clear();
    if (const GerTemplete* kind = getGerTempleteByID(monster->typeID)) monster->deriveStats(*kind);
    updateGerData(gerID);
}

void Zan_GerManager::setGerInHomeLand(uint64_t gerID, bool working) {
    GerData* monster = editGerData(gerID);
    if (!monster || monster->isHomelandGer == working) return;
    monster->isHomelandGer = working;
    changes_.changed();
}

void Zan_GerManager::clearGerForSell() {
    for (GerStore::Owned& owned : owned_) owned.monster.readyForSold = false;
}

void Zan_GerManager::updateGerData(uint64_t gerID) {
    if (GerStore::Owned* owned = owned_.find(gerID)) owned->turn = ++turns_;
    sortGerDataArray();
    changes_.changed();
}

/// The server leaves attack and HP at 0 for a monster that has nothing but its level and rank.
void Zan_GerManager::deriveMissingStats(GerData& monster) const {
    if (monster.hpMax != 0) return;
    if (const GerTemplete* kind = getGerTempleteByID(monster.typeID)) monster.deriveStats(*kind);
}

void Zan_GerManager::store(GerData&& monster, Record record) {
    deriveMissingStats(monster);
    if (monster.gerID == trainerGerID) return Vey_TrainerData::getInstance()->setTrainer(std::move(monster));
    const size_t slot = Zan_TeamData::getInstance()->getGerPosByGerID(monster.gerID);
    monster.pos = slot < teamSize ? static_cast<uint8_t>(slot + 1) : 0;
    GerStore::Owned* found = owned_.find(monster.gerID);
    // A monster that is sent again still stands or works where it did.
    monster.isHomelandGer = record == Record::sentAgain && found && found->monster.isHomelandGer;
    if (found) {
        found->monster = std::move(monster);
        found->turn = ++turns_;
    } else {
        owned_.add(std::move(monster), ++turns_);
    }
    sortGerDataArray();
}

void Zan_GerManager::erase(uint64_t gerID) {
    owned_.erase(gerID);
    sortGerDataArray();
}

void Zan_GerManager::removeGerByUID(uint64_t gerID) {
    if (!isGerExist(gerID)) return logInfo("error:removeGerByUID UID:{} ger not exist.", gerID);
    erase(gerID);
}
