/*
 * Decides which monsters can be partners and what they add, from the team's table of bonuses by
 * star and rank and from the destinies of the kinds. A monster without a row in that table is no
 * candidate.
 */
#include "Game/monsters/data/PartnerRules.h"

#include <span>

#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/NSGameHelperShapes.h"

namespace {

// `sharesDestiny` looks only at this many of a kind's five destinies; the fifth has no effect on
// it.
constexpr size_t shownDestinies = 4;

}  // namespace

const RankAddTempLete* partnerBonusOf(const GerData& monster) {
    // Without this check the cast would wrap, and rank 256 would fetch the row of rank 0.
    if (!std::in_range<uint8_t>(monster.quallity)) return nullptr;
    return Zan_TeamData::getInstance()->getAidAddByStarAndRank(
        static_cast<uint8_t>(monster.getTemplateStar()), static_cast<uint8_t>(monster.quallity));
}

std::optional<std::string> partnerStepText(uint8_t star) {
    const RankAddTempLete* first = Zan_TeamData::getInstance()->getAidAddByStarAndRank(star, 1);
    const RankAddTempLete* second = Zan_TeamData::getInstance()->getAidAddByStarAndRank(star, 2);
    if (!first) return std::nullopt;
    if (!second) return " ";
    // The step from rank 1 to rank 2 stands for each rank. The table counts in hundredths of a
    // percent: 500 and then 700 gives 2.0%. Converting to double first keeps the fraction.
    return format("（每次进化，攻击、生命各加%0.1f%%）",
                  (static_cast<double>(second->attackAdd) - first->attackAdd) / 100);
}

std::vector<uint64_t> partnerCandidates() {
    std::vector<uint64_t> uids;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (!Zan_TeamData::getInstance()->checkInTeam(monster->gerID) &&
            !NSGameHelper::checkIsExperienceCard(monster->typeID) && partnerBonusOf(*monster))
            uids.push_back(monster->gerID);
    }
    return uids;
}

bool sharesDestiny(const GerData& partner, const GerData& monster) {
    const GerTemplete* kind = partner.getTemplete();
    const auto isInTeam = [](int32_t typeId) {
        return Zan_TeamData::getInstance()->IsFindInTeam(static_cast<uint32_t>(typeId));
    };
    return kind && std::ranges::any_of(std::span(kind->destinyIDs).first(shownDestinies), [&](int32_t id) {
               const Zan_DestinyData* destiny = Zan_DestinyManager::getInstance()->getDestinyDataByID(id);
               // The first need must be the monster's own kind. The team check then covers the
               // whole list, that first kind included, so the monster's kind must be in the team
               // as well. An id without destiny data is passed over.
               return destiny && destiny->destinyNeeds[0] == monster.typeID &&
                      std::ranges::all_of(destiny->destinyNeeds, isInTeam);
           });
}
