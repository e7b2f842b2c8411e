// The down-rank of monsters and equipment, which gives back a plain card or piece and some coins.
#include "Game/growth/data/RestoreMessages.h"
#include "Game/monsters/data/AwakeTables.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Grants the reward and also returns it, so the reply lists exactly what was given. A lost rank of
// 3 brings 3 * 2000 = 6000 coins beside the plain copy.
Vey_RewardView refund(Player& player, TypedReward plainCopy, int rank) {
    constexpr uint32_t coinsPerRank = 2000;
    const Vey_RewardView reward{{plainCopy, {TypedReward::Kind::coins, coinsPerRank * rank}}};
    grant(player, reward);
    return reward;
}

GerDownRankResult downRankMonster(Player& player, const GerDownRank& request) {
    // The names count up from 1, so tooFewDiamonds is 4.
    enum : uint8_t { missing = 1, energyBlock, atBottom, tooFewDiamonds };
    constexpr int diamondsPerStar = 20;
    static const AwakeTables awakening = AwakeTables::load();
    GerData* monster = findMonster(player, request.uid);
    if (!monster) return {missing};
    if (isExperienceGerType(monster->typeID)) return {energyBlock};
    if (monster->quallity == 0) return {atBottom};
    const uint16_t kind = monster->typeID;
    // The price depends on the star alone: a five-star monster costs 100 diamonds at any rank.
    // Being the last test, it charges nobody who is refused above.
    if (!spend(player, Currency::diamonds, diamondsPerStar * gerTables().templates.at(kind).star))
        return {tooFewDiamonds};

    // The decrement yields the old value: from rank 5, lostRank is 5 and the monster is left at 4.
    // Slots that need 5 or more then close, while one that needs 4 stays open.
    const int lostRank = monster->quallity--;
    const auto isClosed = [&](const auto& slot) {
        return awakening.rankNeeded(kind, slot.first) >= lostRank;
    };
    erase_if(monster->awakeMap, isClosed);
    // The second map is cleared by the same rule, so neither keeps a value for a closed slot.
    erase_if(monster->resetAwakeMap, isClosed);
    updateMonster(player, *monster);
    return {GerDownRankResult::done, refund(player, TypedReward::monster(kind), lostRank), request.uid};
}

ItemDownRankResult downRankItem(Player& player, const ItemDownRank& request) {
    // Here the values start at 2, so missing is 3 and noCharm 4, unlike the codes for monsters.
    enum : uint8_t { atBottom = 2, missing, noCharm };
    constexpr uint16_t charmBase = 10;
    const ItemData* piece = findItem(player, request.uid);
    if (!piece) return {missing};
    if (piece->itemRank == 0) return {atBottom};
    const uint16_t kind = piece->itemID;
    // The charm's id is 10 plus the star, so a four-star piece uses up one item 14.
    if (!takeItem(player, charmBase + kindOf(*piece).itemStar)) return {noCharm};

    // The piece is looked up again because taking the charm changes the items and piece may no
    // longer point at it; for the same reason its kind was copied before. The new rank is stored,
    // so rank + 1 is the one lost: from 3 to 2, the refund is for 3.
    const uint8_t rank = --findItem(player, request.uid)->itemRank;
    return {ItemDownRankResult::done, refund(player, TypedReward::item(kind), rank + 1), request.uid, rank};
}

}  // namespace

void serveRestore(Server& server) {
    server.answer(downRankMonster);
    server.answer(downRankItem);
}

}  // namespace sandbox
