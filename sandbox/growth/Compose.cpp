// Composing: by formula, at random from materials of one star, and into a mega monster.
#include <set>

#include "Common/Lookup.h"
#include "Game/items/data/ComposeMessages.h"
#include "Game/monsters/data/GerRules.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// These codes travel to the client in CombineFail. tooFewCoins is set in compose, where the
// payment is tried; the others come from the planning functions.
enum Refusal : uint8_t {
    noSuchFormula = 1,
    materialMissing = 2,
    notTheFormula = 3,
    formulaItemMissing = 4,
    tooFewCoins = 5,
    wrongCount = 6,
    mixedStars = 7,
    starTooHigh = 8,
    experienceCard = 9,
};

struct Material {
    uint16_t typeID = 0;
    int star = 0;
};

/// What a compose comes to, unless it is refused.
struct Plan {
    // It stands first so that a planner can write return {noSuchFormula} and leave coins at 0 and
    // products empty. compose looks at it before it uses the other two fields.
    std::optional<Refusal> refusal;
    uint64_t coins = 0;
    std::vector<uint16_t> products;
};

// The tables are loaded on the first call and shared by all later ones.
const ComposeTables& composeTables() {
    static const ComposeTables tables = ComposeTables::load();
    return tables;
}

// The kind decides whether the uid is looked up among the monsters or among the items, so an
// item's uid sent with a monster compose finds nothing unless a monster bears it too. An unknown
// uid gives nullopt, which planCompose notices by the shorter list.
std::optional<Material> findMaterial(Player& player, ComposeKind kind, uint64_t uid) {
    if (kind == ComposeKind::monster) {
        const GerData* monster = findMonster(player, uid);
        if (monster) return Material{monster->typeID, gerTables().templates.at(monster->typeID).star};
    } else if (const ItemData* item = findItem(player, uid)) {
        return Material{item->itemID, kindOf(*item).itemStar};
    }
    return std::nullopt;
}

/// 0 when the star has no equipment.
uint16_t randomEquipmentKind(Player& player, int star) {
    std::vector<uint16_t> kinds;
    for (const auto& [id, kind] : itemTables().getItemTemplete()) {
        if (isMonsterEquipment(kind.itemType) && kind.itemStar == star) kinds.push_back(id);
    }
    // The empty case must be caught before the draw, since the range would otherwise be 0 to -1.
    // Every kind in the list is given one place in the draw.
    return kinds.empty() ? 0 : *elementAt(kinds, player.random(0, static_cast<int>(kinds.size()) - 1));
}

Plan planFormula(Player& player, const CombineDo& request, const std::vector<Material>& materials) {
    const Vey_ComposeTemplate* formula = valueAt(composeTables().formulas, request.composeID);
    if (!formula) return {noSuchFormula};
    // The order of the materials doesn't matter but their number does: a formula of kinds A, A, B
    // accepts B, A, A and refuses A, B, B.
    if (formula->composeType != request.kind ||
        !std::ranges::is_permutation(materials, formula->materials, std::equal_to{}, &Material::typeID)) {
        return {notTheFormula};
    }
    // A formula is itself an item, whose type is the compose id. Here it is only counted; compose
    // takes it once the coins are paid.
    if (countItem(player, request.composeID) == 0) return {formulaItemMissing};
    return {.coins = formula->costCoin, .products = {formula->targetID}};
}

/// Each group of materials gives one thing of the next star.
Plan planRandom(Player& player, const CombineDo& request, const std::vector<Material>& materials) {
    const size_t groupSize = request.mode == ComposeMode::randomOfThree ? 3 : 5;
    // Only a batch makes more than one group, and its groups are of five. Ten materials give 2
    // groups; twelve also give 2, but 2 * 5 is not 12, so the request is refused rather than
    // leaving two over. Three give 0 groups and fail in the same way. An empty batch would pass as
    // 0 = 0 * 5, hence the separate test.
    const size_t groups = request.mode == ComposeMode::batch ? materials.size() / groupSize : 1;
    if (materials.empty() || materials.size() != groups * groupSize) return {wrongCount};

    const bool monsters = request.kind == ComposeKind::monster;
    // The first material sets the star that the rest must share.
    const int star = materials.front().star;
    for (const Material& material : materials) {
        if (monsters && isExperienceGerType(material.typeID)) return {experienceCard};
        if (material.star != star) return {mixedStars};
    }
    // The table's cost is for one group, so a batch of 2 groups pays it twice.
    Plan plan{.coins = groups * composeTables().randomCost(star, request.kind)};
    while (plan.products.size() < groups) {
        plan.products.push_back(monsters ? randomMonsterKind(player, star + 1)
                                         : randomEquipmentKind(player, star + 1));
    }
    // A kind of 0 means that the next star has nothing to give. One such product refuses the whole
    // plan, before anything has been paid or taken.
    return contains(plan.products, 0) ? Plan{starTooHigh} : plan;
}

// Checks the request and works out price and products without touching coins, monsters or items,
// so that a refusal costs the player nothing.
Plan planCompose(Player& player, const CombineDo& request) {
    std::vector<Material> materials;
    // The set drops repeated uids, so one monster can't count as several. For uids 7, 7, 9 it
    // holds two, the size test below compares 2 with 3, and the request is refused as
    // materialMissing, just as for a uid that the player doesn't own.
    for (const uint64_t uid : std::set(request.materials.begin(), request.materials.end())) {
        if (const auto material = findMaterial(player, request.kind, uid)) materials.push_back(*material);
    }
    if (materials.size() != request.materials.size()) return {materialMissing};
    return (request.mode == ComposeMode::formula ? planFormula : planRandom)(player, request, materials);
}

// Replies by pushing, as the answer is CombineGer, CombineEquip or CombineFail according to the
// outcome.
void compose(Player& player, const CombineDo& request) {
    const Plan plan = planCompose(player, request);
    if (plan.refusal) return player.push(CombineFail{*plan.refusal});
    // Payment is the last step that can refuse, so it comes before the formula and the materials
    // are taken.
    if (!spend(player, Currency::coins, static_cast<int64_t>(plan.coins)))
        return player.push(CombineFail{tooFewCoins});
    if (request.mode == ComposeMode::formula) takeItem(player, request.composeID);

    if (request.kind == ComposeKind::monster) {
        takeMonsters(player, request.materials);
        CombineGer reply;
        for (const uint16_t typeID : plan.products) {
            giveMonster(player, typeID);
            reply.products.push_back({.typeID = typeID, .level = 1});
        }
        player.push(reply);
    } else {
        removeItems(player, request.materials);
        CombineEquip reply;
        for (const uint16_t typeID : plan.products) {
            giveItem(player, typeID);
            reply.products.push_back({.typeID = typeID, .count = 1, .level = 1});
        }
        player.push(reply);
    }
}

CombineInfoReply luckyPeriod(Player& player, const CombineInfo&) {
    constexpr uint32_t lasts = 2 * 24 * 3600;
    // The end is counted from the moment of asking, so each reply shows a full two days left. The
    // two lists repeat the stars that the text names: 3 and 4 for monsters, 4 for equipment.
    return {player.now() + lasts, "幸运时段：三星、四星精灵和四星装备的合成更容易暴击", {3, 4}, {4}};
}

// The order of gers matters: composeMega reads the monster that the player picks from the front
// and the two companions from the back.
p_compose_mega_config megaOffer(uint16_t product, uint32_t material, uint32_t companion, uint32_t stone) {
    return {product,
            {.coinNum = 500'000,
             .items = {{.itemTypeID = stone, .itemNum = 1}},
             .gers = {{.gerTypeID = material, .gerNum = 1, .gerLevel = 1, .gerQuality = 20},
                      {.gerTypeID = companion, .gerNum = 2, .gerLevel = 1}}}};
}

CombineMegaInfoReply megaOffers(Player&, const CombineMegaInfo&) {
    return {{megaOffer(7120, 6010, 5010, 7000), megaOffer(7130, 6030, 6010, 7001)}};
}

CombineDoMegaResult composeMega(Player& player, const CombineDoMega& request) {
    // The price is read from the same offers that the client is shown. They are kept in a local
    // because offer points into them until the end of the method.
    const auto offers = megaOffers(player, {}).configs;
    const auto* offer = findBy(offers, &p_compose_mega_config::configID, request.configID);
    const GerData* material = findMonster(player, request.material);
    if (!offer || !material) return {3};
    const p_ger_unit& needed = offer->price.gers.front();
    // The kind must match exactly, while a rank above the needed 20 is accepted too.
    if (material->typeID != needed.gerTypeID || material->quallity < needed.gerQuality) return {3};

    const p_ger_unit& companion = offer->price.gers.back();
    const p_item_unit& stone = offer->price.items.front();
    const auto stoneID = static_cast<uint16_t>(stone.itemTypeID);
    // In both offers the companion is of another kind than the material (5010 beside 6010, 6010
    // beside 6030), so the picked monster is not counted as its own companion.
    auto consumed = spareMonsters(player, static_cast<uint16_t>(companion.gerTypeID), companion.gerNum);
    // Companions, stones and then coins are tested before anything is removed, and all three
    // failures share the answer 2.
    if (consumed.size() < companion.gerNum || countItem(player, stoneID) < stone.itemNum) return {2};
    if (!spend(player, Currency::coins, static_cast<int64_t>(offer->price.coinNum))) return {2};
    takeItem(player, stoneID, stone.itemNum);
    consumed.push_back(request.material);
    takeMonsters(player, consumed);
    // The offer's id is also the kind of the monster it yields.
    giveMonster(player, request.configID);
    return {1};
}

}  // namespace

void serveCompose(Server& server) {
    server.answer(compose);
    // compose returns no value, so this tells the server how to turn a refusal code into a reply
    // to CombineDo.
    server.refuseWith(
        [](Player&, const CombineDo&, int code) { return CombineFail{static_cast<uint8_t>(code)}; });
    server.answer(luckyPeriod);
    server.answer(megaOffers);
    server.answer(composeMega);
}

}  // namespace sandbox
