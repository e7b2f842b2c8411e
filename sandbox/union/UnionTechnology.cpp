/*
 * Keeps the technologies of a player's union, takes donations towards their next level and tells
 * what a member has given. The progress sits in TechnologyState and the player's own donations in
 * DonorState; both carry a familyID and are made anew when it no longer matches the player's
 * union, so they are reached through technologiesOf and donorOf. A donation is checked against the
 * static tables, paid for, added to the technology's wallet and then booked to contribution,
 * tallies, tasks and log. When the wallet meets the row's needs, a delayed levelUp puts the next
 * row in its place.
 */
#include "Game/player/data/Currency.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionTables.h"
#include "Game/union/data/UnionTechnologyMessages.h"
#include "sandbox/Server.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// The technology at the top of the first page lacks only a first step of coins for its next level.
constexpr uint32_t nearlyRaised = 102;

/// The kinds of the union log's entries that a donation writes.
constexpr uint32_t donatedToTechnology = 1009, technologyRaised = 1010;

enum DonationRefusal : uint8_t { notEnough = 2, noUnion = 3, maxLevel = 4, locked = 5, wrongAmount = 7 };

// Built at the first call and shared from then on, so the pointers to rows and steps that the
// functions here pass around stay good.
const UnionTechnologyTables& tables() {
    static const UnionTechnologyTables tables;
    return tables;
}

// The three currencies are told by id before the material's type is looked at, and have fields of
// their own in the wallet. Anything else is searched for in the item or monster list, and a
// missing entry counts as 0.
int32_t amountIn(const p_reward_info2& wallet, const TecMaterial& material) {
    const auto id = static_cast<int32_t>(material.typeID);
    if (id == CurrencyItem::coins) return wallet.coin;
    if (id == CurrencyItem::diamonds) return wallet.gold;
    if (id == CurrencyItem::reputation) return wallet.reputation;
    if (material.type == TecMaterial::item) {
        const pItemView* items = wallet.getItemInfoByID(id);
        return items ? items->itemNum : 0;
    }
    const p_ger_view2* monsters = wallet.getGerInfoByID(id);
    return monsters ? monsters->gerNum : 0;
}

// Writes where amountIn reads, so the two must sort materials alike. The amount replaces the old
// one rather than adding to it. An item or monster without an entry in the wallet is left out
// silently: no entry is made here.
void setAmount(p_reward_info2& wallet, const TecMaterial& material, int32_t amount) {
    const auto id = static_cast<int32_t>(material.typeID);
    if (id == CurrencyItem::coins) {
        wallet.coin = amount;
    } else if (id == CurrencyItem::diamonds) {
        wallet.gold = amount;
    } else if (id == CurrencyItem::reputation) {
        wallet.reputation = amount;
    } else if (material.type == TecMaterial::item) {
        if (pItemView* items = findBy(wallet.itemArray, &pItemView::itemTypeID, static_cast<int16_t>(id)))
            items->itemNum = static_cast<int16_t>(amount);
    } else if (p_ger_view2* monsters = findBy(wallet.gerArray, &p_ger_view2::gerTypeID, id)) {
        monsters->gerNum = static_cast<int16_t>(amount);
    }
}

/// Half of each material has been given, or all but a first step of coins.
const UnionTechnologyGarde* stepsOf(const TecMaterial& material) {
    // The result pairs the amounts that may be given in one go (grades) with the union coins each
    // earns (values). Currencies have steps by id, monsters and items by star. Null means that the
    // material has no steps, and donate then refuses it.
    const auto id = static_cast<int32_t>(material.typeID);
    if (material.type == TecMaterial::monster) {
        const GerTemplete* kind = valueAt(gerTables().templates, static_cast<uint16_t>(id));
        return kind ? tables().getGradeBytype(UnionTechnologyGarde::monstersOfStar, kind->star) : nullptr;
    }
    if (id == CurrencyItem::coins || id == CurrencyItem::diamonds || id == CurrencyItem::reputation)
        return tables().getGradeBytype(UnionTechnologyGarde::oneItem, id);
    const ItemTemplete* item = itemTables().findTemplete(material.typeID);
    return item ? tables().getGradeBytype(UnionTechnologyGarde::itemsOfStar, item->itemStar) : nullptr;
}

// Starts a technology at the row's level with part of its needs already given. Usually that is
// half, rounded down: of 5 needed, 2 are there and 3 are left. With nearlyDone, a need of 1000
// coins and a first step of 100 leaves 900 in the wallet, so that one smallest donation completes
// it.
p_familyTekDtl funded(const Technology& row, bool nearlyDone) {
    p_familyTekDtl technology = p_familyTekDtl::begin(row, static_cast<int16_t>(row.level));
    for (const TecMaterial& material : row.materials) {
        auto amount = static_cast<int32_t>(material.num / 2);
        if (nearlyDone) {
            const UnionTechnologyGarde* steps =
                tables().getGradeBytype(UnionTechnologyGarde::oneItem, CurrencyItem::coins);
            // For materials other than coins the step is 0, so nearlyDone fills them entirely.
            const int32_t step = material.typeID == CurrencyItem::coins && steps ? steps->grades[0] : 0;
            amount = static_cast<int32_t>(material.num) - step;
        }
        setAmount(technology.wallet, material, amount);
    }
    return technology;
}

/// Each has gained a level for every level of the union since it was unlocked.
struct TechnologyState {
    static constexpr auto name = "technology";
    /// The union whose technologies these are.
    uint32_t familyID = 0;
    // One entry for each row that start picks; its tekID changes with its level, while tekID /
    // technologyIdsPerNumber names the technology itself.
    std::vector<p_familyTekDtl> technologies;

    void start(Player& player) {
        const Vey_FamilyInfo& info = ownUnion(player);
        familyID = info.familyID;
        for (const Technology& row : tables().technologies()) {
            // The table has a row for each level, and this keeps the one that fits the union. At
            // union level 5, a technology with union_level 3 and maxLevel 10 is taken at level 2.
            // A negative difference becomes level 0, so a technology still locked is listed too,
            // and donate has to check union_level itself.
            if (row.level != std::clamp<int>(info.level - row.union_level, 0, row.maxLevel)) continue;
            const bool nearlyDone = row.techid / technologyIdsPerNumber == nearlyRaised;
            technologies.push_back(row.level > 0 ? funded(row, nearlyDone) : p_familyTekDtl::begin(row, 0));
        }
    }
    void fields(auto& io) { io(familyID, technologies); }
};

/// Those of the player's union: one that he joins or founds has its own.
std::vector<p_familyTekDtl>& technologiesOf(Player& player) {
    TechnologyState& state = player.state<TechnologyState>();
    if (state.familyID != ownUnion(player).familyID) {
        // start appends to the list, so the old union's technologies must be gone before it runs.
        state = TechnologyState{};
        state.start(player);
    }
    return state.technologies;
}

// Returns false if the player can't afford the amount, and donate counts on nothing having been
// booked by then. Currencies go by id, as in amountIn.
bool pay(Player& player, const TecMaterial& material, int32_t amount) {
    switch (material.typeID) {
        case CurrencyItem::coins: return spend(player, Currency::coins, amount);
        case CurrencyItem::diamonds: return spend(player, Currency::diamonds, amount);
        case CurrencyItem::reputation: return spend(player, Currency::reputation, amount);
    }
    if (material.type == TecMaterial::item)
        return takeItem(player, static_cast<uint16_t>(material.typeID), amount);
    const std::vector<uint64_t> given =
        spareMonsters(player, static_cast<uint16_t>(material.typeID), static_cast<size_t>(amount));
    // Checked before any monster is taken: with 2 to spare and 3 asked for, the player keeps both.
    if (std::ssize(given) < amount) return false;
    takeMonsters(player, given);
    return true;
}

/// What the player has given since he joined his union, which his line of the donors' ranking adds to what
/// the other members see of him.
struct DonorState {
    static constexpr auto name = "donor";
    uint32_t familyID = 0;
    // Holds the diamonds given; the wallet's gold field stands for diamonds as well.
    int64_t gold = 0;
    int64_t coin = 0;
    int64_t reputation = 0;
    /// The contribution that the donations have earned.
    int64_t earned = 0;
    /// By star.
    std::vector<int64_t> monsters = std::vector<int64_t>(8);
    std::vector<int64_t> items = std::vector<int64_t>(8);
    void fields(auto& io) { io(familyID, gold, coin, reputation, earned, monsters, items); }
};

// The tallies start from zero in a new union, since the contribution they are subtracted from in
// describeDonor belongs to the member's entry there.
DonorState& donorOf(Player& player) {
    DonorState& state = player.state<DonorState>();
    if (state.familyID != ownUnion(player).familyID) {
        state = DonorState{};
        state.familyID = ownUnion(player).familyID;
    }
    return state;
}

// Adds to the tally of the material's kind. Items and monsters are counted by star, and a star
// outside the lists' 0 to 7 is dropped rather than written out of bounds.
void count(Player& player, const TecMaterial& material, int32_t amount) {
    DonorState& donor = donorOf(player);
    const auto add = [amount](std::vector<int64_t>& byStar, int star) {
        if (star >= 0 && star < std::ssize(byStar)) byStar[static_cast<size_t>(star)] += amount;
    };
    switch (material.typeID) {
        case CurrencyItem::coins: donor.coin += amount; return;
        case CurrencyItem::diamonds: donor.gold += amount; return;
        case CurrencyItem::reputation: donor.reputation += amount; return;
    }
    if (material.type == TecMaterial::item) {
        if (const ItemTemplete* item = itemTables().findTemplete(material.typeID))
            add(donor.items, item->itemStar);
    } else if (const GerTemplete* kind =
                   valueAt(gerTables().templates, static_cast<uint16_t>(material.typeID))) {
        add(donor.monsters, kind->star);
    }
}

// Giving more than needed also counts as complete, and a row without materials is complete from
// the start.
bool isComplete(const p_familyTekDtl& technology, const Technology& row) {
    return std::ranges::all_of(row.materials, [&](const TecMaterial& material) {
        return amountIn(technology.wallet, material) >= static_cast<int32_t>(material.num);
    });
}

/// What a donation gave, as the union's log tells it: "10000金币".
std::string donationText(const TecMaterial& material, int32_t amount) {
    // A material found in none of the tables leaves the name empty, and the text is then the
    // number alone.
    const auto id = static_cast<int32_t>(material.typeID);
    std::string name;
    if (id == CurrencyItem::coins) {
        name = "金币";
    } else if (id == CurrencyItem::diamonds) {
        name = "钻石";
    } else if (id == CurrencyItem::reputation) {
        name = "徽章";
    } else if (material.type == TecMaterial::monster) {
        if (const GerTemplete* kind = valueAt(gerTables().templates, static_cast<uint16_t>(id)))
            name = kind->getGerName();
    } else if (const ItemTemplete* item = itemTables().findTemplete(material.typeID)) {
        name = item->name;
    }
    return std::to_string(amount) + name;
}

/// The next level takes the place of a completed one, and the union hears of it.
void levelUp(Player& player, uint32_t tekID) {
    // Runs half a second after the donation, so the technology is looked up again by id. If it is
    // no longer in the list, or no row has the following id, nothing happens.
    auto& technologies = technologiesOf(player);
    p_familyTekDtl* technology = findBy(technologies, &p_familyTekDtl::tekID, tekID);
    const Technology* next = tables().getTechnologyByID(tekID + 1);
    if (!technology || !next) return;
    *technology = p_familyTekDtl::begin(*next, static_cast<int16_t>(next->level));
    player.push(FamilyTekLevelUp{1, next->techid, static_cast<int16_t>(next->level)});
    noteInUnionLog(player, technologyRaised, next->techname);
    const uint32_t number = next->techid / technologyIdsPerNumber;
    // These two numbers are singled out because the line-up has to be told again once their bonus
    // has changed; for the others the push above is enough.
    if (number == attackTechnology || number == lifeTechnology) restateLineUp(player);
}

// All refusals come before the first change, and paying is the last of them, so a refused donation
// costs nothing. What follows the payment can no longer be refused.
FamilyTekDonateResult donate(Player& player, const FamilyTekDonate& request) {
    const FamilyTekDonation& donation = request.donation;
    if (!ownUnion(player).isHasUnion) return {noUnion};
    // Points into the list kept in the player's state, so nothing that adds to or rebuilds that
    // list may come before its last use below.
    p_familyTekDtl* technology = findBy(technologiesOf(player), &p_familyTekDtl::tekID, donation.tekID);
    const Technology* row = tables().getTechnologyByID(donation.tekID);
    if (!technology || !row) return {locked};
    if (row->union_level > ownUnion(player).level) return {locked};
    // A maxLevel of 0 sets no limit.
    if (row->maxLevel != 0 && row->level >= row->maxLevel) return {maxLevel};
    const TecMaterial* material = findBy(row->materials, &TecMaterial::typeID, donation.materialID);
    const UnionTechnologyGarde* steps = material ? stepsOf(*material) : nullptr;
    // The amount must be exactly one of the steps, and its position picks the reward. With grades
    // 100, 500, 1000 and values 1, 5, 10, a gift of 500 is at position 1 and earns 5, while 300 is
    // refused. Without steps there is no list to search, which is why steps is tested first below.
    const auto* step = steps ? std::ranges::find(steps->grades, donation.amount) : nullptr;
    if (!steps || step == steps->grades.end()) return {wrongAmount};
    if (!pay(player, *material, donation.amount)) return {notEnough};

    // setAmount overwrites, so the old amount has to be read and added.
    const int32_t before = amountIn(technology->wallet, *material);
    setAmount(technology->wallet, *material, before + donation.amount);
    const int32_t earned = steps->values[static_cast<size_t>(step - steps->grades.begin())];
    gain(player, Currency::unionCoins, earned);
    // The union coins that a donation earns are what it adds to the member's contribution.
    if (Vey_FamilyMember* self =
            findBy(ownUnion(player).members, &Vey_FamilyMember::roleID, asTownsperson(player).roleId))
        self->contribution += earned;
    // Must grow by the same sum as the contribution: describeDonor subtracts one from the other to
    // find what was given earlier.
    donorOf(player).earned += earned;
    count(player, *material, donation.amount);
    countForTasks(player, TaskCount::unionDonations);
    noteInUnionLog(player, donatedToTechnology, donationText(*material, donation.amount));
    FamilyTekDonateResult reply{FamilyTekDonateResult::donated, donation, technology->wallet};
    if (isComplete(*technology, *row)) {
        // The reply with the filled wallet goes out first and the new level follows. The id is
        // captured instead of the pointer, which might not outlast the wait.
        player.after(0.5f, [tekID = donation.tekID](Player& later) { levelUp(later, tekID); });
    }
    return reply;
}

/// The union gains a level, which may unlock technologies.
void raiseUnion(Player& player) {
    Vey_FamilyInfo& info = ownUnion(player);
    if (!info.isHasUnion) return;
    static const UnionLevelTable levels = UnionLevelTable::load();
    // Raised first, because the points, the unlocked rows and both pushes below go by the new
    // level.
    ++info.level;
    // Lifts the points to the new level's figure but never lowers them: with a figure of 500, 300
    // becomes 500 and 800 stays.
    info.activePoints =
        std::max<int32_t>(info.activePoints, static_cast<int32_t>(levels.getExpByLevel(info.level)));
    for (const Technology* row : tables().getArrayByUnionLevel(info.level))
        technologiesOf(player).push_back(p_familyTekDtl::begin(*row, 0));
    player.push(FamilyUpdate{info});
    player.push(FamilyLevelUp{static_cast<uint16_t>(info.level)});
}

/// What a member has given: the more the member has contributed, the more of everything.
FamilyDonateContributeReply describeDonor(Player& player, const FamilyGetDonateContributeList& request) {
    const Vey_FamilyMember* member =
        findBy(ownUnion(player).members, &Vey_FamilyMember::roleID, request.value);
    if (!member) return {2};
    const bool self = member->roleID == asTownsperson(player).roleId;
    // Exact tallies exist for the player alone; for other members they are all zero and the whole
    // contribution goes into share.
    const DonorState given = self ? donorOf(player) : DonorState{};
    // What the member had given before the player's own donations, told from the contribution alone.
    const int64_t share = member->contribution - given.earned;
    // With a contribution of 1000, of which 200 was earned by tallied donations, share is 800: 40
    // gold, 120000 coins and 2400 reputation, each plus the tally.
    Vey_FamilyDonateContribution detail{member->roleID, share / 20 + given.gold, share * 150 + given.coin,
                                        share * 3 + given.reputation};
    // Even stars get a part worked out from share, odd ones show tallied gifts alone. A share of
    // 8000 gives 10 monsters of star 2, 5 of star 4 and 3 of star 6, and four times the rate for
    // items: 40, 20 and 13. Stars with nothing are left out of the reply.
    for (int8_t star = 2; star <= 7; ++star) {
        const auto index = static_cast<size_t>(star);
        const int64_t monsters = (star % 2 == 0 ? share / (star * 400) : 0) + given.monsters[index];
        const int64_t items = (star % 2 == 0 ? share / (star * 100) : 0) + given.items[index];
        if (monsters) detail.gerArray.push_back({star, monsters});
        if (items) detail.itemArray.push_back({star, items});
    }
    return {1, detail};
}

}  // namespace

// Finds the technology by its number, whatever its level, and gives the value of the row it stands
// at. Without a union, or if the number isn't in the list, the bonus is 0.
int32_t technologyBonus(Player& player, uint32_t number) {
    if (!ownUnion(player).isHasUnion) return 0;
    for (const p_familyTekDtl& technology : technologiesOf(player)) {
        if (technology.tekID / technologyIdsPerNumber != number) continue;
        if (const Technology* row = tables().getTechnologyByID(technology.tekID)) return row->attribute.value;
    }
    return 0;
}

void serveUnionTechnology(Server& server) {
    server.answer([](Player& player, const FamilyTekInfo&) {
        if (!ownUnion(player).isHasUnion) return FamilyTekInfoReply{};
        return FamilyTekInfoReply{technologiesOf(player)};
    });
    server.answer(donate);
    server.answer(describeDonor);
    server.offerPush("union-level-up", raiseUnion);
}

}  // namespace sandbox
