/*
 * Checks the rules of a fight on bare values, with no scene opened: a fighter's state, the walk
 * through a record's actions, the text of numbers, the place of pop-ups and what a trainer may
 * use. Most tests run a table of inputs and expected results through one call. The first table
 * differs in that its rows build on one another.
 */
#include "Game/battle/data/ActionWalk.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/battle/data/FighterState.h"
#include "Game/battle/data/PopUpRoom.h"
#include "tests/battle/SampleFights.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace samples;
using testing::FieldsAre;
using testing::HasSubstr;
using BattleRulesTest = GameTest;

// The rows are one life told in order. An action may carry a change that is not its own to make:
// the plain attack's -500 leaves 1000 hit points, while the next hurt of -700 leaves 300.
TEST_F(BattleRulesTest, EachActionChangesOnlyWhatIsItsToChange) {
    constexpr uint16_t talent = ActionFlag::talent;
    const struct {
        p_action step;
        int64_t hp;
        int sp;
        // Left out where the fighter lives. Running out of hit points is not death by itself: the
        // hurt by INT64_MIN ends at 0 and alive, and only the death action after it kills.
        bool dead = false;
    } life[] = {
        {{.actionID = ActionId::plainAttack, .spDelta = 80, .hpDelta = -500}, 1000, 80},
        {{.actionID = hurt, .hpDelta = -700}, 300, 80},
        {{.actionID = poison, .spDelta = 9, .hpDelta = -9}, 300, 80},
        {{.actionID = 999, .hpDelta = -9, .flags = ActionFlag::dies}, 300, 80},
        {{.actionID = healed, .hpDelta = INT64_MAX}, 1000, 80},
        {{.actionID = ActionId::talentHp, .spDelta = 9, .hpDelta = -100, .flags = talent}, 900, 80},
        {{.actionID = ActionId::talentSpiritLoss, .hpDelta = 30, .flags = talent}, 900, 50},
        {{.actionID = ActionId::talentSpiritGain, .hpDelta = INT64_MAX, .flags = talent}, 900, 300},
        {{.actionID = ActionId::talentSpiritLoss, .hpDelta = INT64_MIN, .flags = talent}, 900, 0},
        {{.actionID = hurt, .hpDelta = -1, .flags = ActionFlag::dies}, 0, 0, true},
        {{.actionID = healed, .hpDelta = 500}, 0, 0, true},
        {{.actionID = ActionId::revival, .hpDelta = 400}, 400, 0},
        {{.actionID = hurt, .hpDelta = INT64_MIN}, 0, 0},
        {{.actionID = ActionId::death}, 0, 0, true},
    };
    // One fighter serves all rows, so a row moved or removed changes what the later ones must
    // expect.
    FighterState fighter(monster(1));
    for (const auto& [step, hp, sp, dead] : life) {
        fighter.apply(step);
        EXPECT_THAT(std::tuple(fighter.getFighter().hp, fighter.getFighter().sp, fighter.isDead()),
                    FieldsAre(hp, sp, dead))
            << "action " << step.actionID << " by " << step.hpDelta;
    }
}

// Healing by 50 leaves a trainer's hit points at 0; only the spirit moves, and it stops at 4.
TEST_F(BattleRulesTest, ATrainerHasOnlyFourAngerPoints) {
    FighterState fighter(trainer(1));
    fighter.apply({.actionID = healed, .spDelta = 3, .hpDelta = 50});
    EXPECT_EQ(fighter.getFighter().sp, 4);
    EXPECT_EQ(fighter.getFighter().hp, 0);
}

// A maximum of 0 must not be divided by, and half of INT64_MAX would overflow if multiplied by 100
// first. Spirit beyond 100 starts the bar again: 150 shows 50, yet 100 itself shows full.
TEST_F(BattleRulesTest, Bars) {
    EXPECT_EQ(FighterState({.hp = 5, .hpMax = 0}).hpPercent(), 0);
    EXPECT_EQ(FighterState({.hp = INT64_MAX / 2, .hpMax = INT64_MAX}).hpPercent(), 50);
    EXPECT_EQ(FighterState({.sp = 100}).spiritPercent(), 100);
    EXPECT_EQ(FighterState({.sp = 150}).spiritPercent(), 50);
}

TEST_F(BattleRulesTest, ThePauseLooksPastATurnMarker) {
    // Only the pair 1 then 2 occurs in the walk below, so the 9 must turn up in no result.
    writeTable("xml/actiontime.xml", R"(<t><actiontime actionType1="1" actionType2="2" time="0.8"/>
                                           <actiontime actionType1="0" actionType2="62" time="9"/></t>)");
    const p_action marker{.actionID = ActionId::turnMarker};
    ActionWalk walk({marker, {.actionID = 1}, marker, {.actionID = hurt}, {.actionID = 999}, marker});
    // After action 1 comes a marker and then the hurt, and the pause of 0.8 is still found. Pairs
    // without a row pause for 0.
    for (const auto& [id, turn, pause] : {std::tuple(1, 1, 0.8f), {2, 2, 0.f}, {999, 2, 0.f}}) {
        EXPECT_EQ(walk.take()->actionID, id);
        EXPECT_THAT(std::pair(walk.turn(), walk.pause()), FieldsAre(turn, pause));
    }
    EXPECT_EQ(walk.take(), nullptr);
    // The marker at the very end still counts, though no action follows it.
    EXPECT_EQ(walk.turn(), 3);
}

// Shortening starts at 10000 and rounds halves away from zero, so 12500 gives 13k and -12500 gives
// -13k. INT64_MIN has no positive counterpart, so it cannot simply be negated first.
TEST_F(BattleRulesTest, LargeNumbersAreRoundedToThousands) {
    const std::pair<int64_t, std::string> texts[] = {
        {0, "0"},        {9999, "+9999"},  {10000, "+10k"},  {12499, "+12k"},
        {12500, "+13k"}, {-12500, "-13k"}, {-9999, "-9999"}, {INT64_MIN, "-9223372036854776k"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(battleNumberText(value, true), text);
    EXPECT_EQ(battleNumberText(25000, false), "+25000");
}

// Heights grow upwards, and the wanted box spans 100 to 140. With one below reaching 130 and a gap
// of 1, it must start at 131, a move of 31. On a tie, up wins.
TEST_F(BattleRulesTest, APopUpMovesTheLeastWayClearOfThoseShown) {
    const Rect wanted{{0, 100}, {100, 40}};
    constexpr float anyHeight = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::vector<Rect> shown;
        // The greatest move upwards allowed; a negative one forces the box down even when nothing
        // is in its way.
        float highest;
        std::optional<float> move;
    } cases[] = {
        {"nothing shown", {}, anyHeight, 0},
        {"a neighbour's number that only comes near", {{{102, 100}, {100, 40}}}, anyHeight, 0},
        {"one a little below", {{{50, 90}, {100, 40}}}, anyHeight, 31},
        {"one a little above", {{{50, 125}, {100, 40}}}, anyHeight, -16},
        {"as far either way: up", {{{0, 100}, {100, 40}}}, anyHeight, 41},
        {"round a column, the nearer way", {{{0, 90}, {100, 40}}, {{0, 132}, {100, 40}}}, anyHeight, -51},
        {"into a gap that is just wide enough", {{{0, 60}, {100, 40}}, {{0, 143}, {100, 40}}}, anyHeight, 1},
        {"none near enough", {{{0, -200}, {100, 600}}}, anyHeight, std::nullopt},
        // Under the panels at the top of the screen.
        {"too high with nothing shown: down", {}, -30, -30},
        {"up is shorter but too high: down", {{{0, 100}, {100, 40}}}, 20, -41},
        {"too high, and one where it would go: below that", {{{0, 50}, {100, 30}}}, -30, -91},
    };
    // The 1 is the gap to keep and the 200 the farthest move: clearing the box from -200 to 400
    // would take 301 up or 241 down, so there is no answer.
    for (const auto& [what, shown, highest, move] : cases)
        EXPECT_EQ(moveClearOf(wanted, shown, 1, 200, highest), move) << what;
}

// Rows stand on both sides of each limit: the skip opens at level 15 or VIP 2, double speed in
// group matches at 25 or VIP 3, triple speed at 60 or VIP 6.
TEST_F(BattleRulesTest, LevelOrVipOpensSpeedAndSkip) {
    const struct {
        TrainerStanding trainer;
        int top, topInGroup;
        bool skips;
    } rows[] = {{{14, 1}, 2, 1, false}, {{15, 0}, 2, 1, true}, {{1, 2}, 2, 1, true},  {{25, 0}, 2, 2, true},
                {{1, 3}, 2, 2, true},   {{59, 5}, 2, 2, true}, {{60, 0}, 3, 3, true}, {{1, 6}, 3, 3, true}};
    for (const auto& [who, top, topInGroup, skips] : rows) {
        EXPECT_THAT(std::tuple(who.topSpeed(), who.topSpeedInGroupMatch(), who.skipRefusal({}).empty()),
                    FieldsAre(top, topInGroup, skips))
            << "level " << who.level << ", VIP " << who.vipLevel;
    }
    // Even a trainer past all those limits is refused here; a refusal is a text, and an empty one
    // means that the skip is allowed.
    const BattleSetup firstTry{.fight = {.fightKind = FightKind::campaign}, .reward = p_reward{}};
    EXPECT_THAT(TrainerStanding(80, 8).skipRefusal(firstTry), HasSubstr("战况不明"));
}

}  // namespace
