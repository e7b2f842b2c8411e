/*
 * Plays whole fights in the running game and looks at the scene as a player would see it: figures,
 * marks, numbers, banners and result windows. The fixture opens a fight over the home scene, runs
 * frames until something is true, and reads the figures through the fight's layer. Some tests let
 * the record play; others start actions on a figure directly, to bring many pop-ups into one
 * frame. Two derived fixtures cut a battle into its turns and build matches of several duels.
 */
#include "Common/GameApplication.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/battle/view/figures/Zan_NodeDamage.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/view/scenes/Vey_GroupPvpFightScene.h"
#include "Game/pvp/view/scenes/Vey_LayerDoubleBattle.h"
#include "desktop/headless/Screenshot.h"
#include "engine/render/Renderer.h"
#include "tests/battle/SampleFights.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;

// Tags of the marks that stand beside a figure in its slot.
constexpr int reelTag = 10, rageTag = 11;

/// Every word and digit that the scene's pop-ups draw, by the pop-up that holds it.
std::vector<std::pair<const Node*, Rect>> drawnTexts(const Node& scene) {
    std::vector<std::pair<const Node*, Rect>> drawn;
    // Held in a std::function because it calls itself. The holder is handed down unchanged, so a
    // digit deep inside a pop-up is still listed under that pop-up, and callers can leave out
    // pairs from the same one.
    const std::function<void(const Node*, const Node*, bool)> visit = [&](const Node* node,
                                                                          const Node* holder, bool inNumber) {
        // Returning here leaves out the children too, since nothing under a hidden or fully faded
        // node is seen.
        if (!node->isVisible() || node->getOpacity() == 0) return;
        // Once inside a node named "number", the whole subtree counts as digits, whatever their
        // frames are called.
        inNumber = inNumber || node->getLayoutName() == "number";
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->getFrame()) {
            const bool isWord = sprite->getFrame()->getName().find("fight_word_") != std::string::npos;
            // Not one that is still swelling or shrinking away at its end.
            if ((isWord || inNumber) && node->getWorldBounds().size.height > 18)
                drawn.emplace_back(holder, node->getWorldBounds());
        }
        for (const Ref<Node>& child : node->getChildren()) visit(child.get(), holder, inNumber);
    };
    for (const Ref<Node>& child : scene.getChildren()) {
        // Other children of the scene, such as figures and panels, are passed over, so their
        // sprites do not count as pop-ups.
        if (child->getTag() == Zan_ActionManager::effectTag) visit(child.get(), child.get(), false);
    }
    return drawn;
}

class BattleSceneTest : public GameTest {
protected:
    /// Position, hit points, protection, spirit and death of every figure.
    using Standings = std::vector<std::tuple<int, int64_t, int64_t, int, bool>>;

    // Level 80 and VIP 8 lie past the limits for speed and skip, so a test that wants them closed
    // must set a lower trainer itself.
    BattleSceneTest() { setTrainer(80, 8); }

    void setTrainer(uint16_t level, uint8_t vipLevel) {
        // Called for its effect alone: the role data must exist by the time the record is
        // received.
        Zan_RoleData::getInstance();
        RoleInfoReply record;
        record.level = level;
        record.vipLevel = vipLevel;
        receive(record);
    }

    /// Of a kind without a result window, unless told otherwise.
    void start(BattleSetup battle, FightKind kind = FightKind::none) {
        // The setup is moved out inside the callback, which therefore may run only once.
        open([&] { startBattle(kind, std::move(battle)); });
    }
    // Going back to the root first keeps fights from piling up when a test starts several. The
    // layer is looked up after a frame has run, and it is taken from the front of the scene's
    // children.
    void open(const std::function<void()>& push) {
        engine::director().popToRootScene();
        push();
        runFrame();
        battle_ = dynamic_cast<Vey_LayerFightScene*>(scene()->getChildren().front().get());
    }
    // A failed ASSERT in a helper returns from the helper only. The test goes on with the failure
    // recorded, so what follows must stand a fight that is still running.
    void playOut(float seconds = 120) {
        ASSERT_TRUE(runUntil([&] { return battle_->isOver(); }, seconds));
    }
    void waitForText(std::string_view text) {
        ASSERT_TRUE(runUntil([&] { return shownText().find(text) != std::string::npos; }, 30)) << text;
    }
    // This hint, which offers the details at a tap, appears once the walk through the actions has
    // begun.
    void waitForWalk() { waitForText("点击屏幕显示详情"); }
    // For fights without a result window: the layer empties itself at the end, and a tap in the
    // middle of the screen then leads home.
    void leaveByTap() {
        ASSERT_TRUE(runUntil([&] { return battle_->getChildren().empty(); }));
        tap(Point{320, 480});
        expectHome();
    }
    void leaveByButton(const char* selector) {
        // Gives the result window time to come in before its button is pressed.
        runSeconds(2);
        tapButton(selector);
        expectHome();
    }
    // Besides the scene, the time scale must be back at 1; a fight at double or triple speed would
    // otherwise leave the home scene running fast.
    void expectHome() {
        runFrames(2);
        EXPECT_EQ(scene(), home_);
        EXPECT_EQ(engine::director().getTimeScale(), 1);
    }

    // Dereferences what it finds, so the position must hold a figure.
    Zan_NodeShow& at(int position) { return *battle_->armies().monsterAt(position); }
    Node& slotOf(int position) { return *at(position).getParent(); }
    // Monsters come first and then trainers, in the order the armies keep them, so two results can
    // be compared as whole lists.
    Standings standings() const {
        Standings all;
        const auto note = [&](const Zan_NodeCommonShow* figure) {
            const p_fighter& now = figure->getFighter();
            all.emplace_back(now.position, now.hp, now.proHp, now.sp, figure->isDead());
        };
        std::ranges::for_each(battle_->armies().monsters(), note);
        std::ranges::for_each(battle_->armies().trainers(), note);
        return all;
    }

    // Taken while the fixture is built, before a fight is opened, and compared later to tell that
    // the player is back.
    Scene* home_ = scene();
    // Weak, so that the fixture does not keep a layer alive after its scene is gone. It changes
    // with each fight opened.
    Weak<Vey_LayerFightScene> battle_;
};

// The first speed sets the expected standings, and the other speeds and the skips are held against
// them.
TEST_F(BattleSceneTest, EverySpeedAndEverySkipEndAlike) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const sc_fight fight = randomFight(seed, 40);
        std::optional<Standings> expected;
        for (const int speed : {1, 2, 3}) {
            storeBattleSpeed(speed);
            start({fight});
            const Standings before = standings();
            playOut();
            // Without this, a fight that changed nothing would pass as alike at each speed.
            ASSERT_NE(standings(), before);
            // On the first speed nothing is expected yet, so the standings are compared with
            // themselves.
            ASSERT_EQ(standings(), expected.value_or(standings())) << "seed " << seed << ", speed " << speed;
            expected = standings();
        }
        // The step depends on the seed, so the skips fall at different moments: seed 1 skips after
        // 0, 51, 102 and so on up to 357 frames. Skipping after 0 leaves the whole record to be
        // applied at once.
        for (int frames = 0; frames < 400; frames += 50 + seed) {
            start({fight});
            runFrames(frames);
            // Ends the fight directly, without looking for the skip button, which need not be
            // shown yet this early.
            battle_->onMainOver();
            ASSERT_EQ(standings(), expected) << "seed " << seed << ", skipped after " << frames;
        }
    }
}

// Once the fight is over they take no taps, so they are not left looking live beside the result; the next
// fight shows them again.
TEST_F(BattleSceneTest, TheFightsButtonsAndHintsGoWithItsEnd) {
    // Gives the names in the order of the list, so the expectations below must keep that order
    // too.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* name : {"m_pNodeJump", "m_pMenuSpeedUp", "m_pMenuChgNum", "morehide", "moreshow"}) {
            if (part(battle_.get(), name)->isShown()) names.push_back(name);
        }
        return names;
    };
    setTrainer(80, 8);
    start({randomFight(1, 40)});
    // The skip and the hint are not there from the first frame, as the last expectation shows, so
    // the test waits for the hint.
    ASSERT_TRUE(runUntil([&] { return part(battle_.get(), "morehide")->isShown(); }));
    EXPECT_THAT(shown(), ElementsAre("m_pNodeJump", "m_pMenuSpeedUp", "m_pMenuChgNum", "morehide"));
    playOut();
    EXPECT_THAT(shown(), ElementsAre());
    start({randomFight(2, 40)});
    // Read right after the start: the speed and number buttons are back, while the skip and the
    // hint have yet to come.
    EXPECT_THAT(shown(), ElementsAre("m_pMenuSpeedUp", "m_pMenuChgNum"));
}

// Broken or absurd records must still reach their end and let the player go home, through plain
// fights, double battles, group matches and each result window listed below.
TEST_F(BattleSceneTest, HostileRecordsEndAndCanBeLeft) {
    sc_fight fight = sixAgainstSix();
    // Mixes positions that have a slot with ones far off the board, out to the limits of int8_t.
    // Position 1 is in use already, so it also gives duplicates.
    for (const int position : {0, 1, 7, -7, 8, 11, -16, 17, 127, -128}) {
        // Odd positions get the largest hit points and even ones the smallest; -7 % 2 is -1, which
        // counts as odd here.
        fight.fighters.push_back(monster(position, position % 2 ? INT64_MAX : INT64_MIN));
        fight.fighters.push_back(trainer(position, UINT32_MAX));
        fight.fighters.push_back({.typeID = 9, .position = int8_t(position), .rank = 255, .effectType = 255});
        // Known actions beside ids 0 and 65535. With ten positions and three sets of flags this
        // makes 270 actions, each with targets and changes at or near the limits of their types.
        for (const uint16_t id : {2, 9, 16, 20, 22, 30, 103, 0, 65535}) {
            for (const uint16_t flags : {0x7C, 0x02, 0xFFFF})
                fight.actions.push_back(
                    {int8_t(position), id, {127, -128, 7}, -128, INT64_MIN, INT64_MAX, flags});
        }
    }
    // All of these fall into one frame.
    fight.actions.insert(fight.actions.end(), 20'000, {.actor = 2, .actionID = hurt, .hpDelta = -1});
    storeBattleSpeed(3);

    start({.fight = fight, .background = "../no.png"});
    playOut();
    leaveByTap();

    // The start effects are out of the ordinary as well, 0 and 255.
    open([&] { startDoubleBattle(FightKind::doubleBattle, {fight, {0, 255}}); });
    playOut();
    // The result window's heading for the change of points shows that the fight got as far as its
    // result.
    waitForText("积分变化");
    leaveByButton("onBackClicked");

    GroupBattleSetup match{.fights = {fight}};
    // Nine members on one side and none on the other, for a single fight.
    match.selfSide.resize(9);
    // The empty setup has no fight at all, and must end and be left just the same.
    for (const GroupBattleSetup& hostile : {GroupBattleSetup{}, match}) {
        open([&] { startGroupBattle(hostile); });
        playOut();
        leaveByButton("onBackClicked");
    }

    // Skipped, into each result window.
    const std::pair<FightKind, const char*> exits[] = {
        {FightKind::campaign, "onBackClick"},   {FightKind::arena, "onBackClicked"},
        {FightKind::huLao, "onCallGerClick"},   {FightKind::huaRong, "onCallGerClick"},
        {FightKind::replay, "onBackClicked"},   {FightKind::worldKing, "onBackClicked"},
        {FightKind::unionWar, "onBackClicked"}, {FightKind::winOrLose, "onBackClicked"}};
    // Drops nearly all of the 20,000 repeated blows, since the record is now applied once for each
    // kind in the list.
    fight.actions.resize(300);
    for (const auto& [kind, button] : exits) {
        // Names the kind in a failure, as the lines below are shared by all of them.
        SCOPED_TRACE(static_cast<int>(kind));
        start({.fight = fight, .reward = p_reward{.levelBefore = INT16_MAX}}, kind);
        // Skipping at once applies the whole record and goes straight to the result window, whose
        // button differs by kind.
        battle_->onMainOver();
        leaveByButton(button);
    }
}

TEST_F(BattleSceneTest, ARecordCutShortAnywhereEndsAndCanBeLeft) {
    // A short record with four fighters keeps the encoded bytes few, as each cut plays a fight of
    // its own.
    sc_fight whole = randomFight(7, 3);
    whole.fighters.resize(4);
    const std::string hex = hexOf(whole).text;
    // Used only for its length; the cuts themselves are made from the hex text.
    SerBuffer bytes = sandbox::encode(whole);
    storeBattleSpeed(3);
    for (size_t length = 0; length < bytes.remaining(); length += 13) {
        // Two hex digits make a byte, hence the doubled length. The first cut is of length 0, an
        // empty record.
        SerBuffer cut = bytesOf(std::string_view(hex).substr(0, 2 * length));
        sc_fight fight;
        // The length stays below the full size, so reading must report failure. Whatever the
        // failed read has left in the fight is then played.
        EXPECT_FALSE(readFields(cut, fight));
        start({fight});
        playOut();
        leaveByTap();
    }
}

TEST_F(BattleSceneTest, MarksComeAndGoWithTheirActions) {
    start({sixAgainstSix()});
    ASSERT_TRUE(runUntil([&] { return at(1).isShown(); }));
    // Starts the action on the figure itself, outside the record's walk, and returns the tags of
    // all that stands in its slot besides the figure. The marks are read in the order of the
    // children.
    const auto play = [&](p_action step) {
        step.actor = 1;
        at(1).startAction(step);
        std::vector<int> tags;
        for (const Node* child : slotOf(1).getChildren()) {
            if (child != &at(1)) tags.push_back(child->getTag());
        }
        return tags;
    };
    // Spirit goes up by 120, then by 10, and down by 31. That is 99 in all, and the rage mark is
    // gone together with the stun's.
    EXPECT_THAT(play({.actionID = hurt, .spDelta = 120}), ElementsAre(rageTag));
    EXPECT_THAT(play({.actionID = hurt, .spDelta = 10, .flags = ActionFlag::stunned}),
                ElementsAre(rageTag, reelTag));
    EXPECT_THAT(play({.actionID = ActionId::endStun, .spDelta = -31}), ElementsAre());
    play({.actionID = poison});
    // A second poisoning does not add a second mark. The mark's tag is the poison action's own id.
    EXPECT_THAT(play({.actionID = poison}), ElementsAre(poison));
    EXPECT_THAT(play({.actionID = endPoison}), ElementsAre());
    play({.actionID = poison});
    // The same blow brings spirit and a stun, but death takes precedence: the poison mark goes,
    // neither rage nor reeling appears, and a single child tagged 1001 is left.
    EXPECT_THAT(play({.actionID = hurt, .spDelta = 50, .flags = ActionFlag::dies | ActionFlag::stunned}),
                ElementsAre(1001));
    // The card is still there when the death begins and needs this time to go.
    runSeconds(0.7f);
    EXPECT_FALSE(at(1).getCard()->isShown());
    // Revival clears what death left in the slot and shows the card again.
    EXPECT_THAT(play({.actionID = ActionId::revival, .hpDelta = 5}), ElementsAre());
    EXPECT_TRUE(at(1).getCard()->isShown());
}

TEST_F(BattleSceneTest, NumbersOfOneTurnStandInAColumnOverTheFigure) {
    start({sixAgainstSix()});
    ASSERT_TRUE(runUntil([&] { return at(1).isShown(); }));
    // No frame runs between the four, so their numbers have to find places in the same frame.
    for (const int64_t change : {-120, -80, -300, 45})
        at(1).startAction({.actor = 1, .actionID = hurt, .hpDelta = change});
    runFrame();
    std::vector<float> heights;
    for (const Node* child : battle_->getChildren()) {
        if (const auto* number = dynamic_cast<const Zan_NodeDamage*>(child))
            heights.push_back(number->numberPlace()->y);
    }
    // Must stop the test on a wrong count, as fewer numbers would make the loop below pass with
    // little or nothing compared.
    ASSERT_EQ(heights.size(), 4U);
    // The order of the children need not be that of the heights.
    std::ranges::sort(heights);
    for (size_t below = 0; below + 1 < heights.size(); ++below)
        EXPECT_GE(heights[below + 1] - heights[below], 39.f) << "number " << below;
}

// Numbers and talent words that come in one frame, over one figure or over neighbours, are drawn apart
// wherever the figures' damage anchors place them.
TEST_F(BattleSceneTest, NumbersThatComeTogetherAreDrawnApart) {
    sc_fight fight = sixAgainstSix();
    // So many hit points that no blow here brings a figure near its end; figure 2 loses 1281 in
    // each of the twelve rounds, 15,372 in all.
    for (p_fighter& fighter : fight.fighters) fighter.hp = fighter.hpMax = 1'000'000;
    start({fight});
    ASSERT_TRUE(runUntil([&] { return at(1).isShown() && at(2).isShown() && at(3).isShown(); }));
    // One box for each pop-up's number, joined from its digits. A word beside the number is not
    // part of it.
    const auto rows = [&] {
        std::vector<Rect> drawn;
        for (const Node* child : battle_->getChildren()) {
            if (!dynamic_cast<const BattlePopUp*>(child)) continue;
            // Follows the last child down until the node named "number", so each pop-up must hold
            // one on that path.
            const Node* number = child;
            while (number->getLayoutName() != "number") number = number->getChildren().back();
            std::optional<Rect> row;
            for (const Ref<Node>& digit : number->getChildren().front()->getChildren())
                row = row ? row->united(digit->getWorldBounds()) : digit->getWorldBounds();
            // Not one that is shrinking away at its end.
            if (row && row->size.height > 18) drawn.push_back(*row);
        }
        return drawn;
    };
    const auto expectApart = [&](int round) {
        const std::vector<Rect> drawn = rows();
        // Each pair is compared once, as the second index starts after the first.
        for (size_t one = 0; one < drawn.size(); ++one) {
            for (size_t other = one + 1; other < drawn.size(); ++other)
                EXPECT_FALSE(drawn[one].overlaps(drawn[other]))
                    << "round " << round << ": " << one << ", " << other;
        }
    };
    for (int round = 0; round < 12; ++round) {
        // One action changes both hit points and protection, so two numbers rise over figure 1 at
        // once.
        at(1).startAction({.actor = 1, .actionID = hurt, .hpDelta = -179, .proHpDelta = -242});
        at(2).startAction({.actor = 2, .actionID = hurt, .hpDelta = -1281, .flags = ActionFlag::critical});
        at(3).startAction({.actor = 3, .actionID = hurt, .hpDelta = -1281});
        // A second action for figure 2 in the same frame sets a talent's word and number against
        // the critical hit already there.
        at(2).startAction(
            {.actor = 2, .actionID = ActionId::talentHp, .hpDelta = 50, .flags = ActionFlag::talent});
        runSeconds(0.2f);
        expectApart(round);
        // The next action comes while they rise.
        at(1).startAction({.actor = 1, .actionID = hurt, .hpDelta = -300});
        at(3).startAction({.actor = 3, .actionID = hurt, .hpDelta = -88, .flags = ActionFlag::critical});
        for (int check = 0; check < 3; ++check) {
            runSeconds(0.2f);
            expectApart(round);
        }
        // Lets the pop-ups run out, so that the next round starts with a clear screen.
        runSeconds(1);
    }
}

// The words of a stun, a dodge or a block stand clear of the numbers and of each other, over one figure or
// over neighbours, wherever the figures' damage anchors place the numbers.
TEST_F(BattleSceneTest, WordsOverTheFiguresStandClearOfTheNumbers) {
    sc_fight fight = sixAgainstSix();
    for (p_fighter& fighter : fight.fighters) fighter.hp = fighter.hpMax = 1'000'000;
    start({fight});
    ASSERT_TRUE(runUntil([&] { return at(1).isShown() && at(2).isShown() && at(3).isShown(); }));
    // Counts the pairs compared. With no text found the loops would have nothing to object to, so
    // the test also asks for more than 0 at its end.
    int checks = 0;
    const auto expectApart = [&](int round) {
        const auto drawn = drawnTexts(*battle_);
        for (size_t one = 0; one < drawn.size(); ++one) {
            for (size_t other = one + 1; other < drawn.size(); ++other) {
                // A word and the number in one pop-up belong together and may touch.
                if (drawn[one].first == drawn[other].first) continue;
                ++checks;
                EXPECT_FALSE(drawn[one].second.overlaps(drawn[other].second))
                    << "round " << round << ": " << one << ", " << other;
            }
        }
    };
    for (int round = 0; round < 8; ++round) {
        // Three neighbours each get a different word in one frame, two of them along with a
        // number.
        at(1).startAction({.actor = 1, .actionID = hurt, .hpDelta = -179, .flags = ActionFlag::playsAction8});
        at(2).startAction({.actor = 2, .actionID = hurt, .flags = ActionFlag::playsAction7});
        at(3).startAction({.actor = 3, .actionID = hurt, .hpDelta = -1281, .flags = ActionFlag::stunned});
        runSeconds(0.2f);
        expectApart(round);
        // The next blows come while they rise.
        at(2).startAction({.actor = 2,
                           .actionID = hurt,
                           .hpDelta = -300,
                           .flags = ActionFlag::playsAction8 | ActionFlag::critical});
        for (int check = 0; check < 3; ++check) {
            runSeconds(0.2f);
            expectApart(round);
        }
        runSeconds(1);
    }
    EXPECT_GT(checks, 0);
}

// Under the top panels a word has less room: the numbers of a whole row coming at once leave it none near,
// and what waits for a place must still find one clear of them when it shows.
TEST_F(BattleSceneTest, WordsOverTheTopRowStandClearOfTheNumbers) {
    // Fixes the shape of the screen, since the room under the panels depends on it.
    setScreen({640, 960});
    sc_fight fight = sixAgainstSix();
    for (p_fighter& fighter : fight.fighters) fighter.hp = fighter.hpMax = 1'000'000;
    // The names and the kind of fight bring up the panels at the top that leave the words less
    // room.
    start({.fight = fight, .names = BattleSetup::Names{"灰岩", "云雀"}}, FightKind::stoneWar);
    ASSERT_TRUE(runUntil([&] { return at(-4).isShown() && at(-5).isShown() && at(-6).isShown(); }));
    int checks = 0;
    // Stops after a round that failed, so one overlap does not fill the log with the same message.
    for (int round = 0; round < 6 && !HasFailure(); ++round) {
        // Six figures with two numbers each: twelve numbers ask for a place before the stuns and
        // their words do.
        for (const int position : {-4, -5, -6, -1, -2, -3}) {
            at(position).startAction({.actor = static_cast<int8_t>(position),
                                      .actionID = hurt,
                                      .hpDelta = -401,
                                      .proHpDelta = -36});
        }
        for (const int position : {-4, -5, -6})
            at(position).startAction({.actor = static_cast<int8_t>(position),
                                      .actionID = hurt,
                                      .hpDelta = -1281,
                                      .flags = ActionFlag::stunned | ActionFlag::playsAction7});
        // Looks at each of 90 frames and not at samples, because a word that had to wait may show
        // in any of them.
        for (int frame = 0; frame < 90 && !HasFailure(); ++frame) {
            runFrame();
            const auto drawn = drawnTexts(*battle_);
            for (size_t one = 0; one < drawn.size(); ++one) {
                for (size_t other = one + 1; other < drawn.size(); ++other) {
                    if (drawn[one].first == drawn[other].first) continue;
                    ++checks;
                    EXPECT_FALSE(drawn[one].second.overlaps(drawn[other].second))
                        << "round " << round << ", frame " << frame;
                }
            }
        }
    }
    // Shows that texts from different pop-ups did stand on the screen together.
    EXPECT_GT(checks, 0);
}

// The enemy's back row stands highest: what rises over it, a critical hit's word included, stays on the
// screen and below the panels at its top (the stage, the turn and the opponent's name), at every shape of
// screen and however many come at once.
TEST_F(BattleSceneTest, WhatRisesOverTheTopRowStaysBelowTheTopPanels) {
    // A narrow, a narrower and a wide shape: the figures and panels lie differently on each.
    for (const Size screen : {Size{640, 960}, Size{720, 1280}, Size{768, 1024}}) {
        if (HasFailure()) return;
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        setScreen(screen);
        sc_fight fight = sixAgainstSix();
        for (p_fighter& fighter : fight.fighters) fighter.hp = fighter.hpMax = 1'000'000;
        // The names and the dungeon bring up the opponent's and the stage's panels, which the test
        // needs in order to measure its ceiling.
        start({.fight = fight, .names = BattleSetup::Names{"灰岩", "云雀"}, .dungeonId = 12});
        ASSERT_TRUE(runUntil([&] { return at(-4).isShown() && at(-5).isShown() && at(-6).isShown(); }));
        // Starts at the top of the screen and comes down to the lowest lower edge among the
        // panels, as heights grow upwards.
        float ceiling = screen.height;
        for (const Node* panel :
             {part(battle_.get(), "m_pNodeDungeon"), part(battle_.get(), "m_pNodeOtherRole"),
              part(battle_.get(), "m_pTurnsNum")->getParent()}) {
            // A hidden panel would give a ceiling that the player does not see, so the measurement
            // stops here.
            ASSERT_TRUE(panel->isShown());
            ceiling = std::min(ceiling, panel->getWorldBounds().bottom());
        }
        int checked = 0;
        const auto expectBelow = [&] {
            // Words and digits are found as in drawnTexts, but with no least height: one still
            // swelling or shrinking must keep to the limits too.
            const std::function<void(const Node*, bool)> visit = [&](const Node* node, bool inNumber) {
                if (!node->isVisible() || node->getOpacity() == 0) return;
                inNumber = inNumber || node->getLayoutName() == "number";
                if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->getFrame()) {
                    const Rect drawn = node->getWorldBounds();
                    if (inNumber || sprite->getFrame()->getName().find("fight_word_") != std::string::npos) {
                        ++checked;
                        // Half a point of slack allows for rounding in the world bounds; the sides
                        // of the screen get the same.
                        EXPECT_LE(drawn.top(), ceiling + 0.5f) << sprite->getFrame()->getName();
                        EXPECT_GE(drawn.left(), -0.5f) << sprite->getFrame()->getName();
                        EXPECT_LE(drawn.right(), screen.width + 0.5f) << sprite->getFrame()->getName();
                    }
                }
                for (const Ref<Node>& child : node->getChildren()) visit(child.get(), inNumber);
            };
            for (const Ref<Node>& child : battle_->getChildren()) {
                if (child->getTag() == Zan_ActionManager::effectTag) visit(child.get(), false);
            }
        };
        for (int round = 0; round < 6 && !HasFailure(); ++round) {
            // Each figure of the back row gets a critical hit with a long number and one for
            // protection; the three actions after these add more over the same figures.
            for (const int position : {-4, -5, -6}) {
                at(position).startAction({.actor = static_cast<int8_t>(position),
                                          .actionID = hurt,
                                          .hpDelta = -12'810,
                                          .proHpDelta = -242,
                                          .flags = ActionFlag::critical});
            }
            at(-5).startAction(
                {.actor = -5, .actionID = hurt, .hpDelta = -1281, .flags = ActionFlag::critical});
            at(-6).startAction(
                {.actor = -6, .actionID = hurt, .hpDelta = -300, .flags = ActionFlag::stunned});
            at(-4).startAction(
                {.actor = -4, .actionID = ActionId::talentHp, .hpDelta = 50, .flags = ActionFlag::talent});
            for (int frame = 0; frame < 120 && !HasFailure(); ++frame) {
                runFrame();
                expectBelow();
            }
        }
        // Guards against passing on a screen where no word or number was found.
        EXPECT_GT(checked, 0);
    }
}

TEST_F(BattleSceneTest, ACutInHoldsTheBattleAndChangesNothing) {
    sc_fight fight = sixAgainstSix();
    // The cut-in carries a loss of 500 that must not be applied, and the death after it shows
    // whether the battle waits.
    fight.actions = {{.actor = 2, .actionID = cutIn, .hpDelta = -500},
                     {.actor = -1, .actionID = ActionId::death}};
    start({fight});
    ASSERT_TRUE(runUntil([&] { return battle_->getChildByTag(Zan_ActionManager::cutInTag); }));
    runSeconds(0.5f);
    screenshot("battle/cut-in");
    // A tap while the banner is up must neither end the fight nor let the death through.
    tap(Point{580, 42});
    EXPECT_FALSE(at(-1).isDead() || battle_->isOver());
    playOut();
    // Still the full 1000, so the loss on the cut-in had no effect.
    EXPECT_EQ(at(2).getFighter().hp, 1000);
    EXPECT_TRUE(at(-1).isDead());
}

// The skip and the speed stay live under the banner: a skip is taken as the banner lets go.
TEST_F(BattleSceneTest, ASkipTappedDuringACutInEndsTheFightAsItLetsGo) {
    sc_fight fight = sixAgainstSix();
    fight.actions = {{.actor = 2, .actionID = cutIn}};
    // Thirty blows of 10 take 300 from 1000, so the 700 at the end shows that the skip still
    // applied each of them.
    for (int blow = 0; blow < 30; ++blow)
        fight.actions.push_back({.actor = -1, .actionID = hurt, .hpDelta = -10});
    start({fight});
    ASSERT_TRUE(runUntil([&] { return battle_->getChildByTag(Zan_ActionManager::cutInTag); }));
    runSeconds(0.3f);
    // The two taps are for the skip and the speed. The speed changes at once, as the time scale of
    // 2 shows, while the skip waits for the banner.
    tap(Point{580, 42});
    tap(Point{58, 42});
    EXPECT_EQ(engine::director().getTimeScale(), 2);
    EXPECT_FALSE(battle_->isOver());
    ASSERT_TRUE(runUntil([&] { return !battle_->getChildByTag(Zan_ActionManager::cutInTag); }));
    // Far too few frames to play thirty blows, so the end can only come from the skip.
    runFrames(2);
    EXPECT_TRUE(battle_->isOver());
    EXPECT_EQ(at(-1).getFighter().hp, 700);
}

// Its layout is read while the fight loads, one for each cut-in of the record; a cut-in past those reads
// its own, and either shows its cover with the spotlight on its figure.
TEST_F(BattleSceneTest, ACutInsLayoutIsReadBeforeItsFrame) {
    sc_fight fight = sixAgainstSix();
    fight.actions = {{.actor = 2, .actionID = cutIn}, {.actor = -3, .actionID = cutIn}};
    start({fight});
    // Both layouts are there right after the start, before either banner has been shown.
    ASSERT_EQ(battle_->readyCutIns().size(), 2U);
    // Takes away the second layout, so the second banner has none ready and must read its own.
    battle_->readyCutIns().erase(std::next(battle_->readyCutIns().begin()));

    for (const char* which : {"ready", "read when due"}) {
        Node* shown = nullptr;
        // The assignment inside the condition is meant: it keeps the banner for the checks below
        // and ends the wait once there is one.
        ASSERT_TRUE(runUntil([&] { return shown = battle_->getChildByTag(Zan_ActionManager::cutInTag); }));
        // The first banner has used the only layout left by now; at the second there was none to
        // use.
        EXPECT_TRUE(battle_->readyCutIns().empty()) << which;
        // Cast to a reference, so a front child that is not a sprite throws and fails the test.
        const auto& cover = dynamic_cast<const Sprite&>(*shown->getChildren().front());
        EXPECT_TRUE(cover.isVisible()) << which;
        EXPECT_EQ(cover.getContentSize(), engine::windowSize()) << which;
        // The first banner must be gone before the next pass, or it would be found again in place
        // of the second.
        ASSERT_TRUE(runUntil([&] { return !battle_->getChildByTag(Zan_ActionManager::cutInTag); }));
    }
}

/// Each turn of a pitched battle on its own, with all its fighters: the turns differ in their casts, their
/// cut-in and their falls.
class FightTurns : public BattleSceneTest, public testing::WithParamInterface<int> {
public:
    // Must agree with the turns in pitchedBattle: the parameter is the number of markers to pass,
    // and the search below needs a turn to be there.
    static constexpr int turns = 4;
};

// The device readies its kinds of drawing while the game loads: a frame of the fight that were the first
// of its kind would stop short for it.
TEST_P(FightTurns, AFightDrawsNothingOfAKindThatTheLoadingLeftCold) {
    // A small surface makes the frames cheap; what is counted is the kinds drawn, not the pixels.
    engine::director().setSurfaceSize({160, 240});
    // Stops the test when there is no offscreen drawing, since the counts below would then mean
    // nothing.
    ASSERT_TRUE(desktop::drawOffscreen());
    GameApplication::configure();
    runFrame();
    // The count after configuring and one frame, which the fight must not raise.
    const size_t readied = engine::renderer().kindsDrawn();
    sc_fight fight = pitchedBattle();
    const auto isMarker = [](const p_action& action) { return action.actionID == ActionId::turnMarker; };
    // Starts at the first action and moves on by one marker for each step of the parameter;
    // searching from turn + 1 keeps it from finding the same marker again.
    auto turn = fight.actions.begin();
    for (int passed = 0; passed < GetParam(); ++passed)
        turn = std::find_if(turn + 1, fight.actions.end(), isMarker);
    // Keeps the actions from this marker up to the next one, or to the end for the last turn. The
    // braces build a new vector before the old actions are replaced, so taking the range from the
    // same vector works.
    fight.actions = {turn, std::find_if(turn + 1, fight.actions.end(), isMarker)};
    start({fight});
    playOut();
    EXPECT_EQ(engine::renderer().kindsDrawn(), readied);
}

// The upper bound is left out, so the turns run from 0 to 3.
INSTANTIATE_TEST_SUITE_P(Turns, FightTurns, testing::Range(0, FightTurns::turns));

// A turn that hurts many figures at once shows each number from a layout read before that frame, as far as
// the ready ones go; the frames between actions read them back.
TEST_F(BattleSceneTest, DamageNumbersTakeLayoutsReadBeforeTheirFrame) {
    // Two more than there are ready layouts, so the last two numbers have to read their own.
    constexpr size_t hurtAtOnce = ReadyNumbers::kept + 2;
    sc_fight fight = sixAgainstSix();
    // Positions past 6 go over to the enemy: 7 becomes -1 and 8 becomes -2. The losses 10, 20 and
    // so on tell the numbers apart.
    for (int8_t position = 1; position <= int8_t(hurtAtOnce); ++position)
        fight.actions.push_back({.actor = int8_t(position > 6 ? 6 - position : position),
                                 .actionID = hurt,
                                 .hpDelta = -10 * position});
    // The blows that follow leave the walk time to read them back.
    fight.actions.insert(fight.actions.end(), 2,
                         {.actor = 1, .actionID = ActionId::plainAttack, .targets = {-1}});
    start({fight});
    ASSERT_EQ(battle_->readyNumbers().size(), ReadyNumbers::kept);

    std::vector<std::string> digits;
    // Clears the list first because it is called once a frame while waiting; what remains is from
    // the frame in which the first numbers appeared.
    const auto shown = [&] {
        digits.clear();
        for (const Node* child : battle_->getChildren()) {
            const auto* number = dynamic_cast<const Zan_NodeDamage*>(child);
            if (!number) continue;
            const Node* place = number;
            while (place->getLayoutName() != "number" && !place->getChildren().empty())
                place = place->getChildren().back();
            std::string frames;
            for (const Node* row : place->getChildren()) {
                // The first letter of each digit's frame name is enough to read the number back.
                // The "s" in front belongs to a loss.
                for (const Node* sprite : row->getChildren())
                    frames += static_cast<const Sprite*>(sprite)->getFrame()->getName().front();
            }
            digits.push_back(frames);
        }
        return !digits.empty();
    };
    ASSERT_TRUE(runUntil(shown));
    // All ready layouts were used within that frame and none has been read back yet.
    EXPECT_EQ(battle_->readyNumbers().size(), 0U);
    // Sorted, as the order in which the figures' numbers were added is of no interest.
    std::ranges::sort(digits);
    EXPECT_THAT(digits, ElementsAre("s10", "s20", "s30", "s40", "s50", "s60", "s70", "s80"));
    EXPECT_TRUE(runUntil([&] { return battle_->readyNumbers().size() == ReadyNumbers::kept; }));
}

TEST_F(BattleSceneTest, BossesStandOutUnlessTheEnemyHasATrainer) {
    sc_fight fight = pitchedBattle();
    // The third flag marks position -3. As long as the enemy has a trainer, that figure gets the
    // ordinary slot c3.
    fight.flags = "001000";
    start({fight});
    EXPECT_EQ(slotOf(-3).getLayoutName(), "c3");
    EXPECT_FALSE(at(-3).getBoss());

    // Takes the enemy's trainer out of the record, after which the same flag gives the boss slot
    // and the larger figure, while -2 stays ordinary.
    fight.fighters.erase(fight.fighters.begin());
    start({.fight = fight,
           .ranking = p_result_ranking{.target = {.name = "远山", .level = 42}},
           .dungeonId = 12});
    EXPECT_EQ(slotOf(-3).getLayoutName(), "boss3");
    EXPECT_EQ(slotOf(-2).getLayoutName(), "b2");
    EXPECT_EQ(at(-3).getScaleX(), 1.2f);
    EXPECT_THAT(shownText(), HasSubstr("Lv.42"));
    runSeconds(1.9f);
    screenshot("battle/boss");

    battle_->onMainOver();
    // The boss damage is what the figure at -4 has lost from its 6000, not what the flagged one at
    // -3 has.
    EXPECT_EQ(static_cast<Zan_SceneGame&>(*battle_).outcome().bossDamage, 6000 - at(-4).getFighter().hp);
    // The skip also brings the turn counter to the battle's fourth and last turn.
    EXPECT_THAT(shownText(), HasSubstr("第4回合"));
}

TEST_F(BattleSceneTest, NumbersAreDrawnInTheColourOfTheirCase) {
    // Reads a number back as the first letters of its digits' frames, with the colour of its last
    // digit. A loss begins with "s" and a gain with "a".
    const auto drawn = [&](const Ref<Node>& popUp) {
        const Node* number = show(popUp);
        while (number->getLayoutName() != "number") number = number->getChildren().back();
        std::string frames;
        Color color;
        for (const Node* child : number->getChildren().front()->getChildren()) {
            frames += static_cast<const Sprite*>(child)->getFrame()->getName().front();
            color = child->getColor();
        }
        return std::pair(frames, color);
    };
    using enum Zan_NodeDamage::Bar;
    using Drawn = std::pair<std::string, Color>;
    // With short numbers on, the loss of 12500 reads 13k, but the talent's 12000 further down
    // keeps all its digits.
    storeShortNumbers(true);
    EXPECT_EQ(drawn(make<Zan_NodeDamage>(life, -12500, false)), Drawn("s13k", colors::red));
    EXPECT_EQ(drawn(make<Zan_NodeDamage>(protection, 70, false)), Drawn("a70", colors::green));
    // The same number as before; only the last argument differs, and it changes the colour.
    EXPECT_EQ(drawn(make<Zan_NodeDamage>(protection, 70, true)), Drawn("a70", {228, 38, 246}));
    EXPECT_EQ(drawn(make<Zan_NodeEfectNature>(ActionId::talentSpiritGain, 12000, "efc_talent.ccbi")),
              Drawn("aa12000", {0, 250, 124}));
    // The pop-ups must remove themselves when they are done, without a fight to clear them away.
    runSeconds(1.1f);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(BattleSceneTest, ATouchSwitchesTheDetailsAndAButtonDoesNot) {
    start({pitchedBattle()});
    waitForWalk();
    // The button lies over the layer that listens for taps, so its press must change the numbers
    // and not switch the details as well.
    tapButton("onChangeNumberClick");
    EXPECT_TRUE(showsShortNumbers());
    EXPECT_FALSE(at(1).isDetailShow());
    tap(Point{320, 480});
    EXPECT_TRUE(at(1).isDetailShow());
    EXPECT_THAT(shownText(), HasSubstr("点击屏幕隐藏详情"));
}

TEST_F(BattleSceneTest, AReserveTakesItsSlotWhetherPlayedOrSkipped) {
    DoubleBattleSetup match{.startEffects = {2, 5},
                            .trainers = {{{"小云", 80}, {"阿岚", 75}, {"远山", 78}, {"青禾", 81}}}};
    // Position 12 is the reserve behind slot 2. Its 77 hit points set it apart from the figure
    // that falls there.
    match.fight.fighters = {trainer(1, 1001), trainer(2), trainer(-1, 1003), trainer(-2, 1004),
                            monster(12, 77)};
    for (const int position : {1, 2, 3, -1, -2, -3}) match.fight.fighters.push_back(monster(position));
    // Slot 2 falls, its reserve enters and is then hurt by 7 under the slot's own position, so 70
    // must be left. No fighter is given for -13, so its entry leaves slot -3 without a figure
    // shown.
    match.fight.actions = {{.actor = 2, .actionID = ActionId::death},
                           {.actor = 12, .actionID = ActionId::enter},
                           {.actor = 2, .actionID = hurt, .hpDelta = -7},
                           {.actor = -13, .actionID = ActionId::enter},
                           {.actor = -2, .actionID = 51, .spDelta = 1, .flags = ActionFlag::trainer}};
    // Entering is played with movement on the first pass and applied at once by the skip on the
    // second; both must end in the same state.
    for (const bool skips : {false, true}) {
        open([&] { startDoubleBattle(FightKind::doubleBattle, match); });
        waitForText("坚不可摧");
        runSeconds(1);
        screenshot("battle/double");
        waitForText("跳过");
        if (skips) tapButton("跳过");
        playOut();
        // Lets movements still under way at the end come to rest before the figures are checked.
        runSeconds(1.5f);
        EXPECT_EQ(at(2).getFighter().hp, 70);
        EXPECT_TRUE(at(2).isShown());
        EXPECT_EQ(slotOf(2).getChildByTag(1002), nullptr);
        EXPECT_FALSE(at(-3).isShown());
        EXPECT_EQ(battle_->armies().trainerAt(-2)->getFighter().sp, 3);
    }
}

class GroupMatchTest : public BattleSceneTest {
protected:
    /// Each round is given by the positions of those who fall in it.
    void startMatch(const std::vector<std::vector<int8_t>>& rounds) {
        GroupBattleSetup match;
        for (const auto& fallen : rounds) {
            // The reference holds only for this pass, since adding the next fight may move the
            // earlier ones.
            sc_fight& fight = match.fights.emplace_back();
            fight.fighters = {monster(2), monster(-2)};
            // The side is told by the sign of the first to fall: a negative position means that
            // the own side won. Each round must therefore name at least one.
            fight.result = fallen.front() < 0;
            for (const int8_t position : fallen) fight.actions.push_back({position, ActionId::death});
        }
        for (const char* name : {"甲", "乙", "丙"}) {
            match.selfSide.emplace_back().roleName = std::string("我方") + name;
            match.otherSide.emplace_back().roleName = std::string("敌方") + name;
        }
        open([&] { startGroupBattle(match); });
    }
    /// The names beside each duel, until no further one begins.
    std::vector<std::string> duels(const char* button) {
        // Presses the button in each duel to get to the next, and stops when six seconds pass
        // without a new one. The end of the match is thus found by waiting.
        std::vector<std::string> all;
        while (runUntil([&] { return !battle_->isOver() && shownText().find("跳过") != std::string::npos; },
                        6)) {
            std::string& names = all.emplace_back();
            for (const char* label : {"m_pRoleName", "m_pOtherRoleName"})
                names += textIn(named(scene(), label));
            // The labels may break a name over several lines, which would spoil the comparison.
            std::erase(names, '\n');
            screenshot("battle/group");
            tapButton(button);
        }
        return all;
    }
    // Searches depth first and returns the first node of that name, or null when there is none.
    static const Node* named(const Node* node, std::string_view name) {
        if (node->getLayoutName() == name) return node;
        for (const Node* child : node->getChildren()) {
            if (const Node* found = named(child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(GroupMatchTest, TheLoserOfEachRoundMakesWay) {
    setTrainer(1, 0);
    // The enemy's first falls, then our first, then both seconds at once, which brings on the
    // third pair. The fourth round leaves the enemy nobody, so the fifth record is not played.
    startMatch({{-2}, {2}, {2, -2}, {-2}, {-2}});
    EXPECT_THAT(duels("goMainMenu"),
                ElementsAre("我方甲敌方甲", "我方甲敌方乙", "我方乙敌方乙", "我方丙敌方丙"));
}

TEST_F(GroupMatchTest, OneKeySkipOrTheLastRecordEndsTheMatch) {
    startMatch({{-2}, {2}, {-2}});
    // One press passes over the remaining duels, so only the first was ever seen.
    EXPECT_EQ(duels("OneKeySkipClick").size(), 1u);
    // There is no such round among the three records, and asking for it must be refused.
    EXPECT_FALSE(static_cast<Vey_GroupPvpFightScene&>(*battle_).replayStartWithRound(6));
    // Both sides still have members left, but with no further record the match ends.
    startMatch({{-2}});
    EXPECT_EQ(duels("goMainMenu").size(), 1u);
    EXPECT_TRUE(battle_->isOver());
}

TEST_F(GroupMatchTest, ABeginnerIsToldWhenSpeedOpens) {
    // Level 20 and VIP 1 lie below both ways to double speed in a group match, level 25 or VIP 3.
    // The press brings a message and leaves the stored speed at 1.
    setTrainer(20, 1);
    startMatch({{-2}});
    tapButton("onSpeedUpClick");
    EXPECT_THAT(toastText(), HasSubstr("25级"));
    EXPECT_EQ(storedBattleSpeed(), 1);
}

}  // namespace
