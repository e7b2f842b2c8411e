// The adventure. Every second exploration finds an encounter, in the order of the table, and every third pays
// double.
#include "Common/Lookup.h"
#include "Game/pve/data/ExploreMessages.h"
#include "Game/pve/data/Zan_ExplorerData.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

// The oneKey pair gates exploreAll; the auto pair is not checked here, just sent to the client
// with the rest.
constexpr ExploreLimits limits{.autoVip = 2, .autoLevel = 25, .oneKeyVip = 5, .oneKeyLevel = 45};
constexpr uint32_t roleExpPerTry = 50;
constexpr uint32_t gerExpPerTry = 80;
constexpr uint32_t coinsPerTry = 300;
constexpr int treasureHuntSeconds = 10 * secondsPerMinute;
constexpr int8_t dungeonIsOpen = 1;

// Loaded on the first call and kept for good, so a reference to a row stays valid when the
// player's encounter is removed. The map walks its ids in ascending order, which fixes whose turn
// comes next.
const std::map<uint16_t, Zan_ExplorerData>& encounters() {
    static const auto loaded = AdventureTable::load().encounters;
    return loaded;
}

// Falls back to an empty list, so loops over it do nothing. Each call returns a new vector: keep
// it in a local before pointing into it.
std::vector<Zan_DungeonData> dungeonsOf(uint16_t chapterId) {
    return readChapterDungeons(chapterId).value_or(std::vector<Zan_DungeonData>{});
}

// At most one entry is held per chapter, since findEncounter adds none that is already there. The
// counter drives both the encounter turn and the double pay.
struct AdventureState {
    static constexpr auto name = "adventure";
    std::vector<EncounterEntry> held;
    std::vector<uint16_t> wonDungeons;
    uint32_t explorations = 0;

    void fields(auto& io) { io(held, wonDungeons, explorations); }

    const EncounterEntry* find(uint16_t id) const { return findBy(held, &EncounterEntry::chapterId, id); }

    // The wins go with the encounter, so when the same chapter is found again its dungeons start
    // unwon.
    void remove(uint16_t id) {
        std::erase_if(held, [&](const EncounterEntry& entry) { return entry.chapterId == id; });
        for (const Zan_DungeonData& dungeon : dungeonsOf(id)) std::erase(wonDungeons, dungeon.id);
    }
};

/// None when the player already holds the one whose turn it is.
std::vector<EncounterEntry> findEncounter(Player& player, AdventureState& state) {
    // Called on even counts, so halving moves the turn by one each time: exploration 2 gives place
    // 1, exploration 4 gives place 2, and the remainder wraps round to place 0 after the last row.
    const size_t turn = state.explorations / 2 % encounters().size();
    const Zan_ExplorerData& row = std::next(encounters().begin(), static_cast<int>(turn))->second;
    if (state.find(row.id)) return {};
    const auto now = static_cast<int32_t>(player.now());
    // Only a treasure hunt has to ripen. Found at time 1000, it can be collected from 1600 and
    // closes at 4600; any other type has a collect time of 1000, the moment it was found.
    const int wait = row.type == EncounterType::treasureHunt ? treasureHuntSeconds : 0;
    return {state.held.emplace_back(EncounterEntry{row.id, now + secondsPerHour, now + wait})};
}

ExploreOneResult exploreOnce(Player& player, const ExploreOne&) {
    if (!spendTries(player, kBuyTimesType::discovery)) return {3};
    auto& state = player.state<AdventureState>();
    // The count goes up before the test, so explorations 3, 6 and 9 are the double ones. Only
    // coins double, from 300 to 600; both kinds of experience stay as they are. Exploration 6 also
    // finds an encounter.
    const uint8_t crit = ++state.explorations % 3 == 0 ? 2 : 1;
    ExploreOneResult reply{ExploreOneResult::explored, {},  roleExpPerTry, gerExpPerTry,
                           coinsPerTry * crit,         crit};
    if (state.explorations % 2 == 0) reply.found = findEncounter(player, state);
    countForTasks(player, TaskCount::explorations);
    grant(player, Zan_RewardData{reply.coin, reply.roleExp, reply.gerExp});
    return reply;
}

ExploreAllResult exploreAll(Player& player, const ExploreAll&) {
    const RoleRecord& role = trainer(player);
    // Either the VIP level or the trainer level is enough; the refusal needs both to fall short.
    if (role.vipLevel < limits.oneKeyVip && role.level < limits.oneKeyLevel) return {2};
    // Copied, because role refers to the live record and the spend below lowers the number that
    // the reward is reckoned from.
    const uint16_t tries = role.discovery.left;
    if (tries == 0 || !spendTries(player, kBuyTimesType::discovery, tries)) return {1};
    // A flat rate without doubles: 12 tries pay 3600 coins. The exploration counter is left alone,
    // so this finds no encounters and does not shift the cycle of exploreOnce.
    const Zan_RewardData reward{coinsPerTry * tries, roleExpPerTry * tries, gerExpPerTry * tries};
    grant(player, reward);
    countForTasks(player, TaskCount::explorations, tries);
    return {ExploreAllResult::explored, reward};
}

ExploreListReply answerList(Player& player, const ExploreList&) {
    auto& state = player.state<AdventureState>();
    // Walks a copy, because remove erases from held and would invalidate the loop's iterators.
    // Expiry happens on this request, and an encounter is gone from the very second of its
    // closeTime.
    for (const EncounterEntry& entry : std::vector(state.held)) {
        if (std::cmp_less_equal(entry.closeTime, player.now())) state.remove(entry.chapterId);
    }
    return {state.held};
}

ExploreCollectResult collect(Player& player, const ExploreCollect& request) {
    auto& state = player.state<AdventureState>();
    const EncounterEntry* entry = state.find(request.chapterId);
    if (!entry) return {request.chapterId, 3};
    const Zan_ExplorerData& row = encounters().at(entry->chapterId);
    if (!row.isCollection()) return {row.id, 4};
    if (std::cmp_less(player.now(), entry->collectEndTime)) return {row.id, 2};
    // From here entry dangles, as it pointed into held; row belongs to the table and can still be
    // read. Removing before the grant makes the encounter pay once.
    state.remove(row.id);
    grant(player, RewardTempleteValue{static_cast<RewardKind>(row.collectType), row.collectValue,
                                      static_cast<uint32_t>(row.collectNum)});
    return {row.id, 1};
}

ExploreDungeonListReply answerDungeons(Player& player, const ExploreDungeonList& request) {
    ExploreDungeonListReply reply{request.chapterId, {}, dungeonIsOpen};
    for (const Zan_DungeonData& dungeon : dungeonsOf(request.chapterId)) {
        // Wins are stored without a score, so each won dungeon reports 3 and the others are left
        // out.
        if (contains(player.state<AdventureState>().wonDungeons, dungeon.id))
            reply.scores.push_back({dungeon.id, 3});
    }
    return reply;
}

ExploreChallengeReply challenge(Player& player, const ExploreChallengeEncounter& request) {
    auto& state = player.state<AdventureState>();
    // The request names just a dungeon, so its chapter is found by searching the held encounters.
    // A dungeon of a chapter that is not held falls through to code 5.
    for (const EncounterEntry& entry : state.held) {
        const std::vector<Zan_DungeonData> dungeons = dungeonsOf(entry.chapterId);
        const Zan_DungeonData* dungeon = findBy(dungeons, &Zan_DungeonData::id, request.dungeonId);
        if (!dungeon) continue;
        if (contains(state.wonDungeons, dungeon->id)) return {3};
        if (dungeon->activeNeedPass != 0 && !contains(state.wonDungeons, dungeon->activeNeedPass)) return {4};
        // Energy is spent last, so that the refusals above cost nothing. It is gone whether the
        // fight is won or lost.
        if (!spendTries(player, kBuyTimesType::energy, dungeon->costEnergy))
            return {ExploreChallengeReply::noEnergy};
        const sc_fight fight = fightAgainst(player, enemiesOf(*dungeon), winsNextFight(player));
        if (fight.won()) state.wonDungeons.push_back(dungeon->id);
        return {ExploreChallengeReply::fought, fight,
                fight.won() ? payDungeon(player, *dungeon) : p_reward{}};
    }
    return {5};
}

void closeEncounter(Player& player, uint16_t chapterId) {
    player.state<AdventureState>().remove(chapterId);
    player.push(ExploreDeleteEncounter{chapterId});
}

ExploreGiveupEncounterResult giveUp(Player& player, const ExploreGiveupEncounter& request) {
    if (!player.state<AdventureState>().find(request.chapterId)) return {2};
    // Held ids come from the table, so at() finds the row once the check above has passed.
    if (!encounters().at(request.chapterId).chapterisgiveup) return {3};
    closeEncounter(player, request.chapterId);
    return {1};
}

ExploreEncounterPassRewardResult claimPassReward(Player& player, const ExploreEncounterPassReward& request) {
    const auto& state = player.state<AdventureState>();
    const std::vector<Zan_DungeonData> dungeons = dungeonsOf(request.chapterId);
    if (!state.find(request.chapterId) || dungeons.empty()) return {2};
    // The last dungeon in the chapter's list stands for the whole chapter. The empty check above
    // has to come first, since back() needs an element.
    if (!contains(state.wonDungeons, dungeons.back().id)) return {3};
    const Zan_ExplorerData& row = encounters().at(request.chapterId);
    gain(player, Currency::coins, row.coin);
    gain(player, Currency::diamonds, row.goldBonus);
    gain(player, Currency::reputation, row.reputation);
    // Closing removes the encounter, so a second claim gets code 2.
    closeEncounter(player, row.id);
    return {1};
}

}  // namespace

void serveAdventure(Server& server) {
    server.answer([](Player&, const ExploreAutoExploreCheck&) { return limits; });
    server.answer(answerList);
    server.answer(exploreOnce);
    server.answer(exploreAll);
    server.answer(collect);
    // This result opens with the chapter id, so a refusal has to echo it and put the code second.
    server.refuseWith([](Player&, const ExploreCollect& request, int code) {
        return ExploreCollectResult{request.chapterId, static_cast<uint16_t>(code)};
    });
    server.answer(answerDungeons);
    server.answer(challenge);
    server.answer(giveUp);
    server.answer(claimPassReward);
    server.offerPush("adventure-six-tries", [](Player& player) {
        // Tops up by the difference: with 4 tries left it adds 2.
        gainTries(player, kBuyTimesType::discovery, 6 - trainer(player).discovery.left);
    });
}

}  // namespace sandbox
