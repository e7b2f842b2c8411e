#include "Game/player/data/Currency.h"
#include "Game/union/data/UnionTechnologyMessages.h"
#include "sandbox/Server.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// Half of each material has been donated.
p_familyTekDtl halfFunded(const Technology& row) {
    p_familyTekDtl technology = p_familyTekDtl::begin(row, static_cast<int16_t>(row.level));
    p_reward_info2& wallet = technology.wallet;
    for (const TecMaterial& material : row.materials) {
        const auto id = static_cast<int32_t>(material.typeID);
        const auto half = static_cast<int32_t>(material.num / 2);
        if (id == CurrencyItem::coins) {
            wallet.coin = half;
        } else if (id == CurrencyItem::diamonds) {
            wallet.gold = half;
        } else if (id == CurrencyItem::reputation) {
            wallet.reputation = half;
        } else if (material.type == TecMaterial::item) {
            findBy(wallet.itemArray, &pItemView::itemTypeID, static_cast<int16_t>(id))->itemNum =
                static_cast<int16_t>(half);
        } else {
            findBy(wallet.gerArray, &p_ger_view2::gerTypeID, id)->gerNum = static_cast<int16_t>(half);
        }
    }
    return technology;
}

/// Each has gained a level for every level of the union since it was unlocked.
FamilyTekInfoReply listTechnologies(Player& player, const FamilyTekInfo&) {
    const Vey_FamilyInfo& info = ownUnion(player);
    if (!info.isHasUnion) return {};
    static const UnionTechnologyTables tables;
    FamilyTekInfoReply reply;
    for (const Technology& row : tables.technologies()) {
        if (row.level != std::clamp<int>(info.level - row.union_level, 0, row.maxLevel)) continue;
        reply.value.push_back(row.level > 0 ? halfFunded(row) : p_familyTekDtl::begin(row, 0));
    }
    return reply;
}

}  // namespace

void serveUnionTechnology(Server& server) {
    server.answer(listTechnologies);
}

}  // namespace sandbox
