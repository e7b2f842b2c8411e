/*
 * Answers the client's requests about the union's chapters: listing them and their bosses,
 * attacking a boss, choosing the next chapter, buying attacks and taking rewards. The handlers
 * work on one ChapterState per player, reached through stateOf, which starts it afresh when the
 * player's union has changed. An attack wears down a boss's blood there, and a boss's fall can
 * open the reward that takeReward later pays out in two halves. The rest of the union is made up
 * from its member list: boxes already opened and damage already done.
 */
#include "Game/player/data/Currency.h"
#include "Game/union/data/UnionChapterMessages.h"
#include "Game/union/data/UnionChapterTables.h"
#include "sandbox/Server.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// The unions of the server have been through the chapters before this one; one just founded starts at the
/// first.
constexpr uint32_t serverUnionsChapter = 3;
constexpr uint32_t attacksPerDay = 3;
constexpr uint32_t purchasesPerDay = 2;
constexpr uint32_t attackPrice = 50;
constexpr int boxCount = 9;
/// What each of the player's attacks takes from a boss: a fifth of a healthy one's blood.
constexpr int64_t bossBlood = 2'000'000;
constexpr int64_t harmPerAttack = bossBlood / 5;

// Results share one number space with success, which is 1, and a number has a meaning only within
// its own request: 3 is no attacks left for an attack but too low a title for a choice of chapter.
enum Refusal : uint8_t { noUnion = 2, noAttacks = 3, bossDead = 4, titleTooLow = 3, boxOpened = 4 };

const UnionChapterTables& tables() {
    static const UnionChapterTables tables;
    return tables;
}

/// The player's fellow members, in the union's order.
std::vector<const Vey_FamilyMember*> othersIn(Player& player) {
    // The pointers lead into the union's own member list, so they are for use at once and not for
    // keeping.
    std::vector<const Vey_FamilyMember*> others;
    for (const Vey_FamilyMember& member : ownUnion(player).members)
        if (member.roleID != asTownsperson(player).roleId) others.push_back(&member);
    return others;
}

// The defaults describe a union of the server's list; start() corrects them for a founded one and
// fills the lists.
struct ChapterState {
    static constexpr auto name = "chapter";
    /// The union whose chapter this is.
    uint32_t familyID = 0;
    uint32_t currentChapter = serverUnionsChapter;
    uint32_t attackTimes = attacksPerDay;
    uint32_t purchasesLeft = purchasesPerDay;
    // Worked out from currentChapter only at construction, so whoever changes that later must set
    // this too, as start() does.
    uint32_t nextChapterID = currentChapter + 1;
    /// Of the chapter under way, by boss; the first has fallen, the others are worn down more and more.
    std::vector<int64_t> bossBloodLeft;
    UnionChapterRewardState rewardState = UnionChapterRewardState::bothWaiting;
    /// Who opened each box; empty for a closed one.
    std::vector<std::string> openedBy;
    int64_t damage = 0;
    int32_t kills = 0;

    // Expects a freshly made state, since the blood of the bosses is appended to whatever the list
    // holds.
    void start(Player& player) {
        familyID = ownUnion(player).familyID;
        if (familyID == foundedUnionID) {
            currentChapter = 1;
            nextChapterID = 2;
        }
        const UnionChapterTemplete* chapter = tables().getChapterDataByChapterID(currentChapter);
        // A chapter that the tables lack has no bosses, which leaves the list empty and every
        // attack refused.
        const size_t bosses = chapter ? chapter->bossArray.size() : 0;
        openedBy.resize(boxCount);
        if (familyID == foundedUnionID) {
            // Nothing to take until its first boss falls.
            bossBloodLeft.assign(bosses, bossBlood);
            rewardState = UnionChapterRewardState::none;
            return;
        }
        // With four bosses the blood left is 0, 1,200,000, 800,000 and 400,000. Dividing by one
        // more than their number keeps the second below full blood, and multiplying first keeps
        // the whole-number division from giving 0.
        for (size_t i = 0; i < bosses; ++i)
            bossBloodLeft.push_back(
                i == 0 ? 0 : bossBlood * static_cast<int64_t>(bosses - i) / static_cast<int64_t>(bosses + 1));
        // Two fellow members have opened boxes of their own.
        const std::vector<const Vey_FamilyMember*> others = othersIn(player);
        if (others.size() > 1) openedBy[1] = others[1]->roleName;
        if (others.size() > 4) openedBy[4] = others[4]->roleName;
    }
    void fields(auto& io) {
        io(familyID, currentChapter, attackTimes, purchasesLeft, nextChapterID, bossBloodLeft, rewardState,
           openedBy, damage, kills);
    }
};

/// That of the player's union: one that he joins or founds has its own.
ChapterState& stateOf(Player& player) {
    ChapterState& state = player.state<ChapterState>();
    // A change of union drops everything at once, the attacks, purchases and reward included.
    // Handlers should come to the state through here, or they may work on the chapter of a union
    // he has left.
    if (state.familyID != ownUnion(player).familyID) {
        state = ChapterState{};
        state.start(player);
    }
    return state;
}

family_instance_open_state::Status statusOf(uint32_t currentChapter, uint32_t chapterID) {
    // With chapter 3 under way, 1 and 2 are selectable, 3 is fighting and 4 is locked.
    if (chapterID == currentChapter) return family_instance_open_state::fighting;
    return chapterID < currentChapter ? family_instance_open_state::selectable
                                      : family_instance_open_state::locked;
}

FamilyfightInstanceOpenStateReply listChapters(Player& player, const FamilyfightInstanceOpenState&) {
    if (!ownUnion(player).isHasUnion) return {};
    const ChapterState& state = stateOf(player);
    // buyPriceTimes is the number of the next purchase: 1 while both are left, 2 after one.
    // haveReward holds as long as either half of the reward is untaken.
    FamilyfightInstanceOpenStateReply reply{
        .attackTimes = state.attackTimes,
        .buyPrice = attackPrice,
        .buyPriceTimes = purchasesPerDay - state.purchasesLeft + 1,
        .buyLeftTimes = state.purchasesLeft,
        .nextChapterID = state.nextChapterID,
        .haveReward = state.rewardState != UnionChapterRewardState::none &&
                      state.rewardState != UnionChapterRewardState::bothTaken};
    for (const UnionChapterTemplete& chapter : tables().chapters())
        reply.chapters.push_back({chapter.chapterID, statusOf(state.currentChapter, chapter.chapterID)});
    return reply;
}

FamilyfightInstanceBossInfoReply listBosses(Player& player, const FamilyfightInstanceBossInfo&) {
    const ChapterState& state = stateOf(player);
    FamilyfightInstanceBossInfoReply reply{state.currentChapter};
    // Bosses count from 1 for the client, and attack() takes the same number back.
    uint32_t index = 1;
    for (const int64_t left : state.bossBloodLeft)
        reply.bosses.push_back({index++, static_cast<uint64_t>(bossBlood), static_cast<uint64_t>(left)});
    return reply;
}

Zan_RewardData coinsAndAPiece(uint32_t coins, uint16_t item) {
    Zan_RewardData reward{.coin = coins};
    reward.items.push_back({item, 1, 0, 2});
    return reward;
}

// All refusals come before the first change, so a refused attack costs nothing.
FamilyfightAttackBossResult attack(Player& player, const FamilyfightAttackBoss& request) {
    if (!ownUnion(player).isHasUnion) return {noUnion};
    ChapterState& state = stateOf(player);
    if (state.attackTimes == 0) return {noAttacks};
    const UnionChapterBossTemplete* boss =
        tables().getBossDataByChapterIDAndIdex(state.currentChapter, request.value);
    if (!boss || request.value > state.bossBloodLeft.size()) return {6};
    // A reference, so that the subtraction below lands in the state.
    int64_t& left = state.bossBloodLeft[request.value - 1];
    if (left == 0) return {bossDead};
    // A full boss falls to five attacks of 400,000. The smaller of the two keeps the blood from
    // passing below 0, which is the mark of a fallen boss.
    const int64_t harm = std::min(left, harmPerAttack);
    const BossTarget target{
        .typeID = static_cast<uint16_t>(boss->bossID), .hpMax = bossBlood, .hp = left, .harm = harm};
    FamilyfightAttackBossResult reply{1, makeBossFight(ownSide(player), target), coinsAndAPiece(3000, 18001)};
    left -= harm;
    --state.attackTimes;
    state.damage += harm;
    if (left == 0) {
        ++state.kills;
        // Only the first fall opens the reward: a state in which a half is waiting or both are
        // taken stays as it is.
        if (state.rewardState == UnionChapterRewardState::none)
            state.rewardState = UnionChapterRewardState::bothWaiting;
    }
    grant(player, reply.reward);
    // The members see the blood that is left once the fight is under way, so that the map they come back to
    // shows it, and a fallen boss tells them of the chapter's reward.
    player.after(0.1f, [felled = left == 0](Player& later) {
        later.push(listBosses(later, {}));
        if (felled) later.push(listChapters(later, {}));
    });
    return reply;
}

FamilyfightSelectInstanceResult choose(Player& player, const FamilyfightSelectInstance& request) {
    const Vey_FamilyInfo& info = ownUnion(player);
    if (!info.isHasUnion) return {2};
    const Vey_FamilyMember* self =
        findBy(info.members, &Vey_FamilyMember::roleID, asTownsperson(player).roleId);
    if (!self || self->familyTitle == UnionTitle::member) return {titleTooLow};
    ChapterState& state = stateOf(player);
    // The chapter under way may be chosen as well as those before it. The choice sets only what
    // comes next and leaves the current bosses alone.
    if (statusOf(state.currentChapter, request.value) == family_instance_open_state::locked) return {4};
    state.nextChapterID = request.value;
    return {1};
}

/// Each box holds materials; the extra reward is coins.
Zan_RewardData boxContent(int box) {
    // The materials repeat every three boxes: the first, fourth and seventh hold 18001.
    constexpr uint16_t materials[] = {18001, 23001, 23002};
    return coinsAndAPiece(0, materials[box % std::size(materials)]);
}

FamilyfightInstanceRewardInfoReply describeRewards(Player& player, const FamilyfightInstanceRewardInfo&) {
    const ChapterState& state = stateOf(player);
    FamilyfightInstanceRewardInfoReply reply{.state = state.rewardState, .extraReward = {.coin = 20'000}};
    for (int box = 0; box < boxCount; ++box) {
        const std::string& opener = state.openedBy[static_cast<size_t>(box)];
        reply.boxes.push_back({opener, static_cast<uint32_t>(box + 1), boxContent(box), !opener.empty()});
    }
    reply.damages.push_back({asTownsperson(player).roleId, trainer(player).name, state.kills, state.damage});
    // Six fellow members have fought the chapter under way, and the strongest felled the boss that fell
    // before the player came.
    const std::vector<const Vey_FamilyMember*> others = othersIn(player);
    const int32_t fallenBefore = state.familyID == foundedUnionID ? 0 : 1;
    // The made-up damage falls off as 900,000, 450,000, 300,000 and so on to 150,000, so a single
    // full attack of 400,000 puts the player third. A smaller union gives fewer rows.
    for (size_t i = 1; i <= 6 && i <= others.size(); ++i) {
        const Vey_FamilyMember& member = *others[i - 1];
        reply.damages.push_back(
            {member.roleID, member.roleName, i == 1 ? fallenBefore : 0, static_cast<int64_t>(900'000 / i)});
    }
    std::ranges::stable_sort(reply.damages, std::greater{}, &instance_damage_info::damage);
    return reply;
}

// The reward state holds two halves, box and extra, that can be taken in either order: the first
// one taken leaves the other waiting, the second ends in bothTaken.
FamilyfightInstanceGetRewardResult takeReward(Player& player, const FamilyfightInstanceGetReward& request) {
    ChapterState& state = stateOf(player);
    using State = UnionChapterRewardState;
    if (request.value == family_instance_reward::extraIndex) {
        if (state.rewardState != State::bothWaiting && state.rewardState != State::extraWaiting) return {5};
        state.rewardState = state.rewardState == State::bothWaiting ? State::boxWaiting : State::bothTaken;
        const Zan_RewardData extra{.coin = 20'000};
        grant(player, extra);
        return {1, {"", family_instance_reward::extraIndex, extra, true}};
    }
    // Must come before the subtraction below, which would wrap round for 0.
    if (request.value < 1 || request.value > boxCount) return {3};
    std::string& opener = state.openedBy[request.value - 1];
    // Asked before the player's own claim, so an opened box gives this answer even to one who has
    // already had his.
    if (!opener.empty()) return {boxOpened};
    if (state.rewardState != State::bothWaiting && state.rewardState != State::boxWaiting) return {6};
    // The name is also what marks the box as opened, here and in describeRewards.
    opener = trainer(player).name;
    state.rewardState = state.rewardState == State::bothWaiting ? State::extraWaiting : State::bothTaken;
    const Zan_RewardData content = boxContent(static_cast<int>(request.value) - 1);
    grant(player, content);
    return {1, {opener, request.value, content, true}};
}

FamilyfightBuyAttackTimeResult buyAttack(Player& player, const FamilyfightBuyAttackTime&) {
    ChapterState& state = stateOf(player);
    if (!ownUnion(player).isHasUnion) return {2};
    if (state.purchasesLeft == 0) return {4};
    // Last of the checks because it is the one that takes the diamonds; nothing after it can
    // refuse.
    if (!spend(player, Currency::diamonds, attackPrice)) return {3};
    --state.purchasesLeft;
    return {1, ++state.attackTimes};
}

}  // namespace

// The handlers are local to this file, so this is how the server gets to know them.
void serveUnionChapters(Server& server) {
    server.answer(listChapters);
    server.answer(listBosses);
    server.answer(attack);
    server.answer(choose);
    server.answer(describeRewards);
    server.answer(takeReward);
    server.answer(buyAttack);
}

}  // namespace sandbox
