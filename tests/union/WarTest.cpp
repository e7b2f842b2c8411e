/*
 * Feeds the war's data manager with replies, as structs or as raw hex, and checks what it then
 * holds. The values depend on the server time, which the tests set by hand, so a look that runs
 * out or a change of phase needs no real waiting. Some replies also reach the union manager, and
 * the last test draws the war window to count its frames.
 */
#include "Game/ui/data/Markup.h"
#include "Game/union/view/war/Zan_LayerUnionWar.h"
#include "desktop/headless/Screenshot.h"
#include "engine/nodes/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/union/UnionTest.h"

namespace {

class WarTest : public UnionTest {
protected:
    static constexpr uint32_t rival = 9;

    // The player's side goes first and the enemy's second. Each has one fighter with a single
    // attack or defence left, so one fight uses it up. Another enemyID makes the former rival
    // vanish from the sides.
    void receiveSides(uint32_t enemyID = rival) {
        const Zan_FightUnionData own{.star = 2,
                                     .fighters = {{.roleId = self, .attackTimes = 1, .roleStar = 2}}};
        const Zan_FightUnionData enemy{
            .fighters = {{.roleId = enemyID, .roleName = "白露", .defineTimes = 1}}};
        receive(FamilyFighterInfoReply{.value = {{own}, {enemy}}});
    }
};

TEST_F(WarTest, TheCalendarAndTheResultAreRead) {
    // The expected info starts at the 02 after FFFF and follows the bytes in order: 0000000A is
    // 10, and FFF4 is read as signed, which gives -12.
    receiveHex(13702,
               "01 FFFF 02 01 0003 0004  0000000A 00000014 0000001E 00000028 00000032 "
               "00000005 0006 0007 0008 0009 000A 0000000B FFF4 000D 000E");
    EXPECT_THAT(war_.getInfo(),
                FieldsAre(2, true, 3, 4, FieldsAre(10, 20, 30, 40, 50), 5, 6, 7, 8, 9, 10, 11, -12, 13, 14));
    EXPECT_EQ(unions_.getInfo().familyScore, 5);
    using enum UnionWarPhase;
    // A phase includes its first second and ends just before the next one: 39 is still battle, 40
    // is already result.
    const std::pair<uint32_t, UnionWarPhase> phases[] = {{9, beforeSignUp}, {10, signUp}, {20, matching},
                                                         {30, battle},      {39, battle}, {40, result},
                                                         {50, closed}};
    for (const auto& [now, phase] : phases) EXPECT_EQ(war_.getInfo().calendar.phaseAt(now), phase) << now;
    setServerTime(1000);
    // 4725 - 1000 leaves 3725 seconds, which is 1 hour, 2 minutes and 5 seconds. A time already
    // past shows zeros, not a negative figure.
    EXPECT_EQ(war_.countdownText(4725), "01:02:05");
    EXPECT_EQ(war_.countdownText(999), "00:00:00");

    // The text at the end is a two-byte length, 0001, and then the byte 61, "a". The outcome's
    // fourth value also becomes the union's world rank.
    receiveHex(13713, "01 0001 01 0002 0003 00000004 00000005 00000006 000161");
    EXPECT_THAT(war_.getOutcome(), FieldsAre(1, 2, 3, 4, 5, 6, "a"));
    EXPECT_EQ(unions_.getInfo().worldRank, 4);
}

TEST_F(WarTest, ChoosingFightersNeverOverfillsTheList) {
    // No number of fighters has arrived yet, so there is no room and the choice is ignored.
    war_.PushFigherToVec(1);
    EXPECT_THAT(war_.getFighterVec(), IsEmpty());

    receive(FamilyFightInfoReply{.value = {.signNeedNum = 3}});
    // With room for three, 1, 2 and 3 fill the list, 4 takes the place of the last one, 3, and the
    // second 1 takes the first back out: 2 and 4 remain.
    for (const uint32_t roleID : {1u, 2u, 3u, 4u, 1u}) war_.PushFigherToVec(roleID);
    EXPECT_THAT(war_.getFighterVec(), ElementsAre(2, 4));
    // The result is the position in the list, or -1 for a role that is not chosen, so 0 is a hit
    // too.
    EXPECT_EQ(war_.isInFighterVec(4), 1);
    EXPECT_EQ(war_.isInFighterVec(1), -1);

    receiveHex(13704, "01");
    EXPECT_TRUE(war_.getInfo().isSign);
    receiveHex(13724, "02");
    EXPECT_FALSE(war_.getInfo().isSign);
    receiveHex(13704, "02");
    EXPECT_THAT(war_.getFighterVec(), IsEmpty());
}

TEST_F(WarTest, ASideMayComeInSeveralBlocksOrNone) {
    // The own side comes in two blocks (0002) and the enemy's in none (the last 0000). The second
    // block's head, 2, "c", 11 and 12, replaces the first one's, while the fighter from the first
    // block stays although the second brings none.
    receiveHex(13709,
               "01 0002  00000001 00000063 000161 00000000 00000000 0001"
               "00000007 000162 02 01 03 04 05 00000006 08 01 0009 000000000000000A "
               "00000002 00000063 000163 0000000B 0000000C 0000  0000");
    const auto player = FieldsAre(self, "b", UnionTitle::deputy, 1, 3, 4, 5, 6, 8, true, 9, 10);
    EXPECT_THAT(*war_.getUinionLeft(), FieldsAre(2, unions_.ownServerID(), "c", 11, 12, ElementsAre(player)));
    EXPECT_THAT(war_.getUinionRight()->fighters, IsEmpty());
    EXPECT_TRUE(war_.getIFighter());

    // This reply brings no sides. The player's own fighter is gone after it, but the left side can
    // still be asked for.
    receiveHex(13709, "03");
    EXPECT_FALSE(war_.getIFighter());
    EXPECT_TRUE(war_.getUinionLeft());
}

TEST_F(WarTest, AFightMovesStarsAndNothingFallsBelowZero) {
    const char* push =
        "00000007 00000009 00 0003  03 02 000161 000162 000163 0000000000000001 00000007 00000009";
    // The first push and the first spent attack come before any sides, so there is nothing for
    // them to change.
    receiveHex(13723, push);
    war_.spendOwnAttack();
    receiveSides();
    receiveHex(13723, push);
    // Only one attack was left, so the second call must stop at 0 instead of wrapping round.
    war_.spendOwnAttack();
    war_.spendOwnAttack();
    // Both the side and the player started with 2 stars, and the push adds 3 to each.
    EXPECT_EQ(war_.getUinionLeft()->star, 5u);
    EXPECT_EQ(war_.getIFighter()->roleStar, 5);
    EXPECT_EQ(war_.getIFighter()->attackTimes, 0);
    EXPECT_EQ(war_.findFighter(rival, false)->defineTimes, 0);
}

TEST_F(WarTest, ALookOutlivesNewSidesButNotALostReply) {
    setServerTime(1000);
    receiveSides();
    war_.setNowCheckFighter(rival, false);
    war_.cs_familyfighte_get_fighter_history(rival);
    receiveSides();
    // The second reply replaced the fighters, so the look must lead to the new entry. A pointer
    // kept from before the reply would be stale.
    EXPECT_EQ(war_.getNowCheckFighter(), &war_.getUinionRight()->fighters[0]);
    // Sixteen seconds without a history are enough to end the look.
    setServerTime(1016);
    EXPECT_FALSE(war_.getNowCheckFighter());

    war_.setNowCheckFighter(rival, false);
    war_.cs_familyfighte_get_fighter_history(rival);
    // Even an empty history counts as an answer, so the look is still there at 2000, long after
    // the wait would have ended.
    receiveHex(13722, "0000");
    setServerTime(2000);
    EXPECT_TRUE(war_.getNowCheckFighter());
    // The rival is not among these fighters, which ends the look. His name is kept apart from the
    // entry and remains.
    receiveSides(rival + 1);
    EXPECT_FALSE(war_.getNowCheckFighter());
    EXPECT_EQ(war_.getCheckName(), "白露");
}

TEST_F(WarTest, AReportTellsTheFightFromOneSideAndKeepsNamesLiteral) {
    writeTable("xml/union/unionwar_report_richbox.xml", R"(<r>
        <content><tid>1001</tid><des>{won}%s,%s,%s,%s</des></content>
        <content><tid>1003</tid><des>held %s,%s</des></content>
        <content><tid>1004</tid><des>fell %s,%s</des></content></r>)");
    // The manager is made anew so that it works with the table just written. From here on war_
    // refers to the destroyed one, hence the local pointer.
    Zan_UnionWarDataManager::destroyInstance();
    const auto* war = Zan_UnionWarDataManager::getInstance();
    Zan_UnionFighteRecord record{3, 2, "a", "<b>", "ours"};
    const std::string b = escapeMarkup("<b>");
    // The braces of the table's text turn into markup, while a name with angle brackets is escaped
    // and stays plain text.
    EXPECT_EQ(war->reportLine(record, true), "<won>a," + b + ",a,3");
    EXPECT_EQ(war->reportLine(record, false), "fell " + b + ",a");
    EXPECT_TRUE(record.wasAttackOfUnion("ours"));

    record.result = 1;
    EXPECT_EQ(war->reportLine(record, true), "");
    EXPECT_EQ(war->reportLine(record, false), "held " + b + ",a");
    // The record's union reads together with the result: before the change the attack was by
    // "ours", and with result 1 it was by the other side, whatever its name.
    EXPECT_TRUE(record.wasAttackOfUnion("theirs"));
}

// After the result time nothing on the war window changes, not even its countdown, which has ended: it draws
// no frame. A new phase is shown within a second of its start.
TEST_F(WarTest, TheWarWindowDrawsNoFrameWhileNothingOnItChanges) {
    receiveHex(13702,
               "01 FFFF 02 01 0003 0004  0000000A 00000014 0000001E 00000028 00000032 "
               "00000005 0006 0007 0008 0009 000A 0000000B FFF4 000D 000E");
    // 60 lies after the last time of the calendar, 50, so the war is closed.
    setServerTime(60);
    engine::director().setSurfaceSize({160, 240});
    ASSERT_TRUE(desktop::drawOffscreen());
    engine::director().setDrawsOnlyChanges(true);
    const auto* window = show(make<Zan_LayerUnionWar>(false));
    const auto* status = part<Label>(window, "m_pStatus");
    ASSERT_TRUE(status);
    // The window gets half a second to draw its first frames, which must not be counted.
    runSeconds(0.5f);
    const auto framesDrawn = [this](float seconds) {
        int drawn = 0;
        for (int frames = desktop::VirtualClock::framesIn(seconds); frames > 0; --frames) {
            runFrame();
            drawn += engine::director().drewNewFrame();
        }
        return drawn;
    };
    EXPECT_EQ(framesDrawn(3), 0);

    setServerTime(10);
    // A little more than a second, so that the step to the sign-up phase at 10 has been noticed
    // whatever moment the last look at the clock fell on.
    runSeconds(1.2f);
    EXPECT_EQ(status->getText(), getText("20000147"));
    // The director and the renderer outlive this test, so both settings are put back for the next
    // one.
    engine::director().setDrawsOnlyChanges(false);
    engine::renderer().setDrawing(false);
}

}  // namespace
