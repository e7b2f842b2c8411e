/*
 * Works out line-up bonuses on demand from the team, item, enchantment and partner data, and
 * stores nothing itself. Equipment and partner bonuses are sums of table rows, while a skill's
 * bonus joins the enchantment of one piece with two rates kept in the monster. Destinies are
 * judged against the team slot in which the monster stands.
 */
#include "Game/monsters/data/GerBonuses.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/monsters/data/GerData.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/player/data/Zan_TeamData.h"

namespace {

constexpr size_t equipmentCount = 6;
/// The positions of the pieces whose enchantment strengthens each skill.
constexpr size_t generalSkillPiece = 5, uniqueSkillPiece = 6;
// The keys of these two rates in a monster's demageRateMap.
constexpr uint8_t awakeningRates = 1, specializationRates = 2;
constexpr int itemDestiny = 2;

void add(StatBonus& sum, const RankAddTempLete* row) {
    // A missing row adds nothing, so callers can pass a lookup's result unchecked.
    if (!row) return;
    sum.attack += row->attackAdd;
    sum.hp += row->hpAdd;
}

float enchantBonus(const GerData& monster, const ItemData* piece) {
    const GerTemplete* kind = monster.getTemplete();
    // An enchantment counts only when its type is that of the monster's kind. An empty place or a
    // missing template gives 0 as well.
    if (!piece || !kind || piece->enchantType != kind->enchantType) return 0;
    return Vey_EnchantManage::getInstance()->getEnchantAddValue(
        Vey_EnchantManage::getEnchantAddTypeByEquipType(static_cast<int>(piece->itemType)),
        piece->enchantLevel);
}

}  // namespace

std::string statBonusText(int64_t hundredths) {
    return format("+%0.1f%%", static_cast<double>(hundredths) / 100);
}

StatBonus equipmentRankBonus(const TeamDataStruct& slot) {
    StatBonus sum;
    // Positions in items count from 1, so the loop runs from 1 to 6.
    for (size_t position = 1; position <= equipmentCount; ++position) {
        if (const ItemData* piece = slot.items[position])
            add(sum, ItemManager::getInstance()->getRankAddByStarAndRank(piece->getTemplateStar(),
                                                                         piece->itemRank));
    }
    return sum;
}

StatBonus partnerBonus() {
    StatBonus sum;
    for (const LieutenantData& place : Zan_TeamData::getInstance()->getLieutenants()) {
        if (const GerData* partner = place.getGer()) add(sum, partnerBonusOf(*partner));
    }
    return sum;
}

SkillBonuses skillBonuses(const GerData& monster, GerSkill skill) {
    // This also protects the subtraction below, which needs a pos of at least 1.
    if (monster.gerID == 0 || monster.pos == 0) return {};
    const bool isUnique = skill == GerSkill::unique;
    const auto rate = [&](uint8_t type) {
        const DemageRateUnit* unit = valueAt(monster.demageRateMap, type);
        return unit ? static_cast<float>(isUnique ? unit->uniqueRate : unit->generalRate) : 0.f;
    };
    // pos counts from 1 and the team from 0: a monster at pos 3 is in team slot 2.
    const TeamDataStruct slot = Zan_TeamData::getInstance()->getTeamData(monster.pos - 1);
    return {enchantBonus(monster, slot.items[isUnique ? uniqueSkillPiece : generalSkillPiece]),
            rate(awakeningRates), rate(specializationRates)};
}

uint16_t destinyPartner(const Zan_DestinyData& destiny) {
    // Zeros are skipped as empty needs: 0, 0, 204 gives 204.
    const int32_t* need = findIf(destiny.destinyNeeds, [](int32_t id) { return id != 0; });
    return need ? static_cast<uint16_t>(*need) : 0;
}

DestinyState destinyStateOf(const GerData& monster, const Zan_DestinyData& destiny) {
    const auto* team = Zan_TeamData::getInstance();
    // Membership is settled first, since the position asked for next has a meaning only inside the
    // team.
    if (!team->IsInMainTeam(monster.gerID)) return DestinyState::unmet;
    const TeamDataStruct slot = team->getTeamData(static_cast<int>(team->getGerPosByGerID(monster.gerID)));
    // Needs for monsters are left to the team data to judge. Of the others, only an item destiny
    // can be met, by wearing its item in this slot.
    if (destiny.needsMonsters()) return team->IsUnLockDestiny(destiny, slot);
    const bool worn = destiny.destinyType == itemDestiny && slot.wears(destinyPartner(destiny));
    return worn ? DestinyState::met : DestinyState::unmet;
}
