// The story campaign. The veteran has three stars up to the last easy dungeon but one, has not taken the
// boxes of the last two chapters, and stands in the first hard chapter.
#include <bit>

#include "Game/pve/data/CampaignMessages.h"
#include "Game/pve/data/CampaignTables.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/pve/Stages.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

constexpr uint16_t dailyResets = 2;
constexpr uint16_t resetPrice = 20;
constexpr int mostSweeps = 10;
/// The union technology that raises what the campaign's dungeons pay.
constexpr uint32_t campaignTechnology = 109;

// The place of a box in boxes is also its bit in CampaignState::takenBoxes and sets the stars it
// needs, so the order matters.
struct Chapter {
    uint8_t type = 0;
    uint16_t id = 0;
    std::vector<Zan_DungeonData> dungeons;
    std::vector<RewardValues> boxes;
};

// Built once and never changed, so pointers to chapters and dungeons stay valid. Easy chapters
// come before hard ones, which makes front() the first easy chapter, as challenge expects. A
// chapter without readable dungeons makes value() throw.
const std::vector<Chapter>& chapters() {
    static const std::vector<Chapter> all = [] {
        const CampaignTables tables = CampaignTables::load();
        std::vector<Chapter> list;
        for (const uint8_t type : {ChapterType::easy, ChapterType::hard}) {
            for (const Vey_ChapterData& row : tables.getChapterArray(type)) {
                const auto id = static_cast<uint16_t>(row.chapterId);
                Chapter& chapter = list.emplace_back(Chapter{type, id, readChapterDungeons(id).value()});
                for (const Vey_RewardData& box : row.rewardArray) {
                    chapter.boxes.push_back(tables.starRewards.at(box.typeId));
                }
            }
        }
        return list;
    }();
    return all;
}

// Null for an id in no chapter. Callers that start from a won record skip the check, so won must
// hold only ids that the tables know.
const Zan_DungeonData* findDungeon(uint16_t id) {
    for (const Chapter& chapter : chapters()) {
        if (const auto* dungeon = findBy(chapter.dungeons, &Zan_DungeonData::id, id)) return dungeon;
    }
    return nullptr;
}

struct CampaignState {
    static constexpr auto name = "campaign";
    /// The dungeons that have been won.
    std::map<uint16_t, Vey_DungeonInfo> won;
    // By chapter id, a mask with one bit per box: 0b101 means that the first and third are taken.
    std::map<uint16_t, uint16_t> takenBoxes;
    // The time at which the tries in won run out. Zero makes the first campaignOf refill them, so
    // start can leave the tries at 0.
    uint32_t triesUntil = 0;

    void fields(auto& io) { io(won, takenBoxes, triesUntil); }

    void start(Player& player) {
        if (!player.isVeteran()) return;
        for (uint16_t id = 1; id < 30; ++id) won[id] = {id, 0, Vey_DungeonInfo::topScore};
        // The remainder varies the stars: 1001 to 1004 get 3, 1, 2 and 3.
        for (uint16_t id = 1001; id < 1005; ++id) won[id] = {id, 0, static_cast<uint8_t>(id % 3 + 1)};
        takenBoxes[1] = 0b111;
    }

    // A need of 0 means no condition. Any win of the needed dungeon will do, whatever its stars.
    bool isOpen(const Zan_DungeonData& dungeon) const {
        return dungeon.activeNeedPass == 0 || won.contains(dungeon.activeNeedPass);
    }

    // Dungeons not yet won are skipped, so the size of the result is the number of wins, which
    // progressIn and challenge rely on.
    std::vector<Vey_DungeonInfo> wonIn(const Chapter& chapter) const {
        std::vector<Vey_DungeonInfo> records;
        for (const Zan_DungeonData& dungeon : chapter.dungeons) {
            if (const Vey_DungeonInfo* record = valueAt(won, dungeon.id)) records.push_back(*record);
        }
        return records;
    }

    uint16_t starsIn(const Chapter& chapter) const {
        uint16_t stars = 0;
        for (const Vey_DungeonInfo& record : wonIn(chapter)) stars += record.bestScore;
        return stars;
    }
};

/// With today's tries.
CampaignState& campaignOf(Player& player) {
    auto& state = player.state<CampaignState>();
    if (player.now() < state.triesUntil) return state;
    state.triesUntil = nextMidnight(player);
    // Refills tries and resets but keeps the best score, which sweeps and star boxes depend on. Go
    // through campaignOf, not player.state, wherever tries are read or written.
    for (auto& [id, record] : state.won)
        record = {id, findDungeon(id)->maxTimes, record.bestScore, dailyResets};
    return state;
}

Vey_ChapterProgress progressIn(const CampaignState& state, uint8_t type) {
    Vey_ChapterProgress progress{type};
    for (const Chapter& chapter : chapters()) {
        if (chapter.type != type) continue;
        const auto passed = static_cast<uint16_t>(state.wonIn(chapter).size());
        // Takes the ids in a chapter as consecutive: 4 wins in a chapter that begins at 1001 give
        // 1005 as the current dungeon.
        progress = {type, static_cast<uint16_t>(chapter.dungeons.front().id + passed), chapter.id, passed};
        // Stops at the first unfinished chapter. If all are finished, progress stays on the last
        // one with every dungeon passed.
        if (passed < chapter.dungeons.size()) break;
    }
    return progress;
}

BattleProgressReply answerProgress(Player& player, const BattleProgress&) {
    CampaignState& state = campaignOf(player);
    BattleProgressReply reply{{progressIn(state, ChapterType::easy), progressIn(state, ChapterType::hard)}};
    for (const Chapter& chapter : chapters()) {
        // Indexing adds a zero mask for a chapter whose boxes were never touched, so the state
        // cannot be const here.
        reply.rewardStates.push_back({chapter.id, state.starsIn(chapter), state.takenBoxes[chapter.id]});
    }
    return reply;
}

BattleInfoReply answerInfo(Player& player, const BattleInfo& request) {
    BattleInfoReply reply{{.type = request.type, .chapterId = request.chapterId}};
    // An unknown chapter is no error: the reply then just echoes the type and id asked for.
    if (const Chapter* chapter = findBy(chapters(), &Chapter::id, request.chapterId)) {
        CampaignState& state = campaignOf(player);
        reply.dungeonInfoList = state.wonIn(*chapter);
        reply.totalDungeon = static_cast<uint16_t>(chapter->dungeons.size());
        reply.starRewarded = static_cast<int16_t>(state.takenBoxes[chapter->id]);
        reply.perfect = state.starsIn(*chapter) == reply.totalDungeon * Vey_DungeonInfo::topScore;
    }
    return reply;
}

/// The union's bonus, and for a trainer of level 10 or more far below the world's level the experience
/// that the dungeon's pop-up adds for it.
p_reward payCampaignDungeon(Player& player, const Zan_DungeonData& dungeon) {
    constexpr int firstLevel = 10;
    // Read before the payment, which may raise the level, so the bonus goes by the level the
    // dungeon was fought at.
    const int level = trainer(player).level;
    p_reward reward = payDungeon(player, dungeon, technologyBonus(player, campaignTechnology));
    const BattleWorldReply world = worldLevel();
    const int gap = world.maxLevel - level;
    // The gap has to exceed diff, not just reach it. Testing n first also keeps the division below
    // from dividing by zero.
    if (world.n <= 0 || gap <= world.diff || level < firstLevel) return reward;
    // Widened to 64 bits so that the product cannot overflow. With 200 experience, a gap of 30 and
    // n at 100, the extra is 60 and the reply tells 260.
    reward.extraExp = static_cast<uint32_t>(int64_t{reward.roleExp} * gap / world.n);
    reward.roleExp += reward.extraExp;
    // Just the extra is added here, although roleExp now holds the sum.
    gainExperience(player, reward.extraExp);
    return reward;
}

// Returns nothing when the tries have run out, as BattleFail has then been pushed in place of the
// reply.
std::optional<BattleChallengeReply> challenge(Player& player, const BattleChallenge& request) {
    using Reply = BattleChallengeReply;
    CampaignState& state = campaignOf(player);
    const Zan_DungeonData* dungeon = findDungeon(request.dungeonId);
    if (!dungeon || !state.isOpen(*dungeon)) return Reply{Reply::chapterLocked};
    // Null until the first win, and not updated by the insertion below, so it still tells a first
    // win from a repeat at the end.
    const Vey_DungeonInfo* before = valueAt(state.won, dungeon->id);
    if (before && before->restTimes == 0) {
        const uint8_t reason = before->resetTimes > 0 ? 1 : BattleFail::noResetsLeft;
        player.push(BattleFail{reason, resetPrice, before->resetTimes});
        return std::nullopt;
    }
    if (!spendTries(player, kBuyTimesType::energy, dungeon->costEnergy)) return Reply{Reply::noEnergy};

    Reply reply{Reply::fought, fightAgainst(player, enemiesOf(*dungeon), winsNextFight(player))};
    // A defeat leaves here with the energy spent but no try used and no record written.
    if (!reply.fight.won()) return reply;
    reply.reward = payCampaignDungeon(player, *dungeon);
    reply.reward.stars = Vey_DungeonInfo::topScore;
    // A first win starts from the full number: with maxTimes at 5, 4 tries remain.
    const int tries = before ? before->restTimes : dungeon->maxTimes;
    state.won[dungeon->id] = {dungeon->id, static_cast<uint16_t>(tries - 1), reply.reward.stars,
                              before ? before->resetTimes : dailyResets};
    countForTasks(player, TaskCount::stageWins);
    const Chapter& first = chapters().front();
    // Counts once, on the win that completes the chapter. Without the search for the dungeon in
    // it, every first win in a later chapter would count again, as the first chapter stays
    // complete.
    if (!before && state.wonIn(first).size() == first.dungeons.size() &&
        findBy(first.dungeons, &Zan_DungeonData::id, dungeon->id))
        countForTasks(player, TaskCount::firstChapter);
    return reply;
}

BattleDungeonRaidsResult sweep(Player& player, const BattleDungeonRaids& request) {
    Vey_DungeonInfo* record = valueAt(campaignOf(player).won, request.dungeonId);
    if (!record) return {5};
    if (record->bestScore < Vey_DungeonInfo::topScore) return {4};
    if (record->restTimes == 0) return {3};
    const Zan_DungeonData& dungeon = *findDungeon(request.dungeonId);
    BattleDungeonRaidsResult reply{1};
    // The energy is spent last in the condition, so it is taken only for a sweep that will run.
    // With 5 tries and energy for 3, it sweeps 3 times and leaves 2 tries.
    while (reply.sweeps < mostSweeps && record->restTimes > 0 &&
           spendTries(player, kBuyTimesType::energy, dungeon.costEnergy)) {
        --record->restTimes;
        ++reply.sweeps;
        // Paid one by one, so a level gained midway changes the experience bonus of the next
        // sweep.
        reply.rewards.push_back({payCampaignDungeon(player, dungeon)});
    }
    countForTasks(player, TaskCount::stageWins, reply.sweeps);
    // Tries were checked above, so no sweeps at all means that the energy did not suffice.
    return reply.sweeps > 0 ? reply : BattleDungeonRaidsResult{2};
}

p_reward_info2 asRewardInfo(const RewardValues& values) {
    p_reward_info2 info;
    for (const auto& [kind, id, number] : values) {
        const auto count = static_cast<int16_t>(number);
        if (kind == RewardKind::monster) {
            info.gerArray.push_back({.gerLevel = 1, .gerTypeID = id, .gerNum = count});
        } else if (id == CurrencyItem::coins) {
            // Taken from number, not count, because coins have a 32-bit field and count has only
            // 16 bits.
            info.coin = static_cast<int32_t>(number);
        } else {
            info.itemArray.push_back(
                {.itemTypeID = static_cast<int16_t>(id), .itemLevel = 1, .itemNum = count});
        }
    }
    return info;
}

BattleStarRewardResult claimBox(Player& player, const BattleStarReward& request) {
    CampaignState& state = campaignOf(player);
    const Chapter* chapter = findBy(chapters(), &Chapter::id, request.chapterId);
    if (!chapter) return {2};
    // Turns the bit into a place: 0b100 gives 2. A request of zero or of several bits is refused
    // by the single-bit test.
    const auto box = static_cast<size_t>(std::countr_zero(request.boxBit));
    if (!std::has_single_bit(request.boxBit) || box >= chapter->boxes.size()) return {5};
    // Each box asks for one more star per dungeon: with 10 dungeons they need 10, 20 and 30 stars.
    if (state.starsIn(*chapter) < (box + 1) * chapter->dungeons.size()) return {3};
    uint16_t& taken = state.takenBoxes[chapter->id];
    if (taken & request.boxBit) return {4};
    // Marked before the grant. The reply returns the whole mask, not just the new bit.
    taken |= request.boxBit;
    grant(player, chapter->boxes[box]);
    return {1, taken, {asRewardInfo(chapter->boxes[box])}};
}

BattleResetDungeonResult resetTries(Player& player, const BattleResetDungeon& request) {
    Vey_DungeonInfo* record = valueAt(campaignOf(player).won, request.dungeonId);
    if (!record) return {2};
    // A reset is sold only when no tries are left, so it never overwrites any that remain.
    if (record->restTimes > 0) return {3};
    if (record->resetTimes == 0) return {4};
    // The last check, so a refused reset costs nothing.
    if (!spend(player, Currency::diamonds, resetPrice)) return {5};
    --record->resetTimes;
    record->restTimes = findDungeon(request.dungeonId)->maxTimes;
    return {1, record->restTimes};
}

/// Leaves only the last dungeon of the first hard chapter to be won.
void goToHardFinale(Player& player) {
    // Going through campaignOf lets the daily refill happen first; otherwise the one in
    // answerProgress could replace the single try set here.
    for (uint16_t id = 1001; id < 1010; ++id) campaignOf(player).won[id] = {id, 1, Vey_DungeonInfo::topScore};
    player.push(answerProgress(player, {}));
}

/// Leaves only the last dungeon of the first chapter to be won.
void goToFinale(Player& player) {
    // Covers dungeons 1 to 9 and keeps any other record as it was. The push shows the client its
    // new progress without being asked.
    for (uint16_t id = 1; id < 10; ++id) campaignOf(player).won[id] = {id, 1, Vey_DungeonInfo::topScore};
    player.push(answerProgress(player, {}));
}

}  // namespace

void serveCampaign(Server& server) {
    server.offerPush("campaign-finale", goToFinale);
    server.offerPush("campaign-hard-finale", goToHardFinale);
    server.answer(answerProgress);
    server.answer(answerInfo);
    server.answer(challenge);
    server.answer(sweep);
    server.answer(claimBox);
    server.answer(resetTries);
}

}  // namespace sandbox
