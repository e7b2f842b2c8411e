/*
 * Holds the union's technologies as the server lists them and derives pages, donated amounts and
 * bonuses from that list and the configuration table. An info reply replaces the list, a donation
 * reply replaces one wallet, and a level-up exchanges one entry for its successor. The technology
 * id carries two things: divided by technologyIdsPerNumber it gives the technology's number, and
 * the remainder gives its step.
 */
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/player/data/unionTechnologyBonus.h"

#include <tuple>

#include "Game/player/data/Currency.h"
#include "Game/ui/Zan_Message.h"

namespace {

const Technology* rowOf(uint32_t tekID) {
    return Vey_UnionTechnologyConfig::getInstance()->getTechnologyByID(tekID);
}

/// The earliest unlocked first, then the most advanced. Those that the table lacks come last.
auto displayOrder(const p_familyTekDtl& technology) {
    const Technology* row = rowOf(technology.tekID);
    // Tuples compare from left to right and false sorts before true, so entries with a row lead.
    // Negated values put the larger first: level 5 comes before level 3, and at equal levels the
    // higher id wins.
    return std::tuple(!row, row ? row->union_level : 0, -technology.tekLevel, -int64_t{technology.tekID});
}

FamilyTekDonate::Kind donationKind(uint32_t materialID, TecMaterial::Type type) {
    // The material's id decides before its type does, so a currency is recognised whatever type it
    // is passed with. Both kinds of experience are donated as items.
    switch (materialID) {
        case CurrencyItem::gerExp:
        case CurrencyItem::roleExp: return FamilyTekDonate::item;
        case CurrencyItem::reputation: return FamilyTekDonate::reputation;
        case CurrencyItem::coins: return FamilyTekDonate::coins;
        case CurrencyItem::diamonds: return FamilyTekDonate::diamonds;
    }
    switch (type) {
        case TecMaterial::monster: return FamilyTekDonate::monster;
        case TecMaterial::item: return FamilyTekDonate::item;
    }
    return static_cast<FamilyTekDonate::Kind>(type);
}

int32_t amountIn(const p_reward_info2& wallet, int32_t materialID) {
    // Monsters are searched first, then the currencies, then the items. A material that the wallet
    // lacks counts as 0.
    if (const p_ger_view2* monsters = wallet.getGerInfoByID(materialID)) return monsters->gerNum;
    switch (materialID) {
        case CurrencyItem::gerExp: return wallet.gerExp;
        case CurrencyItem::roleExp: return wallet.roleExp;
        case CurrencyItem::reputation: return wallet.reputation;
        case CurrencyItem::coins: return wallet.coin;
        case CurrencyItem::diamonds: return wallet.gold;
    }
    const pItemView* items = wallet.getItemInfoByID(materialID);
    return items ? items->itemNum : 0;
}

}  // namespace

Zan_UniontechnologyDataManager::Zan_UniontechnologyDataManager() {
    Vey_UnionTechnologyConfig::getInstance();
    listen<FamilyTekInfoReply>([this](const auto& reply) { technologies_ = reply.value; });
    listen(&Zan_UniontechnologyDataManager::sc_familyTek_donate);
    listen(&Zan_UniontechnologyDataManager::sc_familyTek_levelup);
}

std::vector<p_familyTekDtl> Zan_UniontechnologyDataManager::getArrayByType(int page) const {
    // Pages run from 1 to pageCount; any other number gives an empty page. The result is a copy,
    // which later replies do not change.
    if (page < 1 || page > pageCount) return {};
    std::vector<p_familyTekDtl> shown;
    for (const p_familyTekDtl& technology : technologies_) {
        if (technology.tekType == page) shown.push_back(technology);
    }
    std::ranges::stable_sort(shown, {}, displayOrder);
    return shown;
}

const p_familyTekDtl* Zan_UniontechnologyDataManager::getTechnologyDetailByID(uint32_t tekID) const {
    return findBy(technologies_, &p_familyTekDtl::tekID, tekID);
}

int32_t Zan_UniontechnologyDataManager::getMaterialNumByID(uint32_t tekID, uint32_t materialID) const {
    const p_familyTekDtl* technology = getTechnologyDetailByID(tekID);
    return technology ? amountIn(technology->wallet, static_cast<int32_t>(materialID)) : 0;
}

int32_t Zan_UniontechnologyDataManager::getTecAddValueByTypeNum(uint32_t number) const {
    for (const p_familyTekDtl& technology : technologies_) {
        // Matches the technology at whatever step it has reached. If there were 100 ids per
        // number, 10903 would be step 3 of number 109.
        if (technology.tekID / technologyIdsPerNumber != number) continue;
        if (const Technology* row = rowOf(technology.tekID)) return row->attribute.value;
    }
    return noBonus;
}

// Callers must expect noBonus, which is -1, before they calculate with the result.
int32_t unionTechnologyBonus(uint32_t number) {
    return Zan_UniontechnologyDataManager::getInstance()->getTecAddValueByTypeNum(number);
}

void Zan_UniontechnologyDataManager::cs_familyTek_donate(uint32_t tekID, uint32_t materialID,
                                                         TecMaterial::Type type, int32_t amount) {
    Zan_Message::showWait();
    const auto step = static_cast<uint16_t>(tekID % technologyIdsPerNumber);
    send(FamilyTekDonate{donationKind(materialID, type), {materialID, amount, tekID, step}});
}

void Zan_UniontechnologyDataManager::sc_familyTek_donate(const FamilyTekDonateResult& reply) {
    p_familyTekDtl* technology = findBy(technologies_, &p_familyTekDtl::tekID, reply.donation.tekID);
    // The reply brings the whole wallet, so it is assigned and not added up. If the technology has
    // levelled up meanwhile, its old id is no longer found and nothing changes.
    if (reply.succeeded() && technology) technology->wallet = reply.wallet;
}

void Zan_UniontechnologyDataManager::sc_familyTek_levelup(const FamilyTekLevelUp& push) {
    if (push.result != 1) return;
    // The next level has the next id, so the entry to remove is the one just below: 10903 takes
    // the place of 10902. If that one is not held, nothing is removed.
    const auto levelBefore = std::ranges::find(technologies_, push.tekID - 1, &p_familyTekDtl::tekID);
    if (levelBefore != technologies_.end()) technologies_.erase(levelBefore);
    if (const Technology* row = rowOf(push.tekID))
        technologies_.push_back(p_familyTekDtl::begin(*row, push.tekLevel));
}
