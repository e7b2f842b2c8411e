// The Karos war's windows: the map, its mines, the rob window, and the player report that the camp raids
// share.
#include <functional>
#include <map>

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/raids/data/KarosRules.h"
#include "Game/raids/data/RaidReports.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/karos/Vey_LayerKarosRab.h"
#include "Game/raids/view/karos/Vey_NodeResoucePoint.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "engine/controls/Tappable.h"
#include "engine/nodes/Label.h"
#include "tests/raids/RaidTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

// Every test here starts with one known player, role 7 on server 1, whose key is stored as the
// last one looked at. The report takes its subject from that key, so the war reply has to arrive
// with the same player in it.
class KarosReportTest : public RaidTest {
protected:
    KarosReportTest() {
        Vey_Carlos_Player looked;
        looked.roleID = 7;
        looked.serverID = 1;
        looked.name = "青岚";
        looked.fly = 2;
        looked.blood = 49;
        receive(CarlosWarBaseInfoReply{.result = 1, .endTime = 4000, .players = {looked}});
        karos.setLastLookKey(looked.key());
    }
};

// The text and the colour depend on who won and on which side the player looked at fought. Green
// marks his win and red his loss: the same attacker's victory is green for 青岚, who attacked, and
// red for 赤羽, who defended.
TEST_F(KarosReportTest, TellsAFightFromTheSideOfThePlayerLookedAt) {
    constexpr Color green{0, 250, 124};
    constexpr Color red{231, 27, 14};
    struct Case {
        bool attackerWon;
        std::string_view lookedAt;
        std::string_view textID;
        Color colour;
        // Names in the order in which the text's placeholders take them. The text for a lost
        // defence has three, so 青岚 stands there twice.
        std::vector<std::string_view> order;
    };
    const Case cases[] = {
        {true, "青岚", "20000404", green, {"青岚", "赤羽"}},
        {false, "青岚", "20000405", red, {"青岚", "赤羽"}},
        {true, "赤羽", "20000406", red, {"赤羽", "青岚", "青岚"}},
        {false, "赤羽", "20000407", green, {"赤羽", "青岚"}},
    };
    for (const Case& c : cases) {
        // The fight's fields are whether the attacker won, the replay's id, the attacker and the
        // defender.
        const RaidFightLine line = describeRaidFight({c.attackerWon, 9, "青岚", "赤羽"}, c.lookedAt);
        std::string expected = getText(c.textID);
        // Each pass fills the first placeholder still left, so the order of the names matters. A
        // text with fewer placeholders than names would make find return npos, and replace would
        // then throw.
        for (std::string_view name : c.order) expected.replace(expected.find("%s"), 2, name);
        EXPECT_EQ(line.text, expected) << c.textID;
        EXPECT_EQ(line.colour, c.colour) << c.textID;
    }
}

// The window caps the monsters but not these fights: both must appear, told from the side of 青岚,
// who attacks in the first and defends in the second.
TEST_F(KarosReportTest, ShowsSixMonstersAndEveryFightWhoseReplayCanBeAsked) {
    auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
    show(report);
    // Seven are one more than the window shows, so the count of six below proves the cap.
    const std::vector<Vey_Carlos_Fairy> monsters(7, {1001, 100, 0, 12});
    report->setGerArrayAddReport(monsters, {{true, 0x55, "青岚", "赤羽"}, {false, 0x56, "赤羽", "青岚"}});
    runSeconds(0.1f);
    EXPECT_EQ(countOf<Vey_NodeKarosGer>(*report), 6u);
    const std::string shown = textIn(report.get());
    EXPECT_NE(shown.find(describeRaidFight({true, 0x55, "青岚", "赤羽"}, "青岚").text), std::string::npos);
    EXPECT_NE(shown.find(describeRaidFight({false, 0x56, "赤羽", "青岚"}, "青岚").text), std::string::npos);

    // The tap must ask for the first fight's replay. Its id 0x55 goes out as eight bytes behind
    // message id 0x39ef, which is 14831.
    tapButton("回放");
    EXPECT_EQ(sentHex(), "39ef 0000000000000055");
    // Result 2 of the replay request is answered with a toast.
    receiveHex(14832, "02");
    EXPECT_EQ(toastText(), getText("30000041"));
}

TEST_F(KarosReportTest, APlayerWhoHasGoneLeavesTheReportEmpty) {
    // Role 99 was not in the war reply, so the key leads to no player. The monster and the fight
    // handed over below must then be ignored, without a crash on the missing player.
    karos.setLastLookKey(raidPlayerKey(99, 1));
    auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
    show(report);
    report->setGerArrayAddReport({{1001, 100, 50, 0}}, {{true, 1, "甲", "乙"}});
    EXPECT_EQ(countOf<Vey_NodeKarosGer>(*report), 0u);
}

// The war's rules

Vey_Carlos_Mine mineHeld(int8_t owner, int32_t ownSec, int32_t aGas = 0, int32_t dGas = 0) {
    // Each mine made here has targID 1, even when a test files it under another map key. The
    // fields not named keep their defaults.
    return {.targID = 1, .owner = owner, .aGas = aGas, .dGas = dGas, .ownSec = ownSec};
}

// A mine belongs to the score of its owner from the second ownSec on, that second included. Gas is
// summed over all mines, whoever owns them and whether or not the capture is over.
TEST(KarosRulesTest, AMineCountsForItsCampOnceItsCaptureHasRun) {
    constexpr int64_t now = 1000;
    // At second 1000 mines 1 and 2 count for camp 1 and mine 4 for camp 2. Mine 3 is one second
    // short and mine 5 has no owner. The gas is 10+20+0+1+2 = 33 for the attackers and 5+0+0+30+2
    // = 37 for the defenders.
    std::map<int8_t, Vey_Carlos_Mine> mines{{1, mineHeld(1, 0, 10, 5)},     // held
                                            {2, mineHeld(1, 1000, 20, 0)},  // counts just now
                                            {3, mineHeld(1, 1001, 0, 0)},   // still being taken
                                            {4, mineHeld(2, 999, 1, 30)},
                                            {5, mineHeld(0, 0, 2, 2)}};
    const KarosScore first = karosScore(mines, RaidCamp::attackers, now);
    EXPECT_EQ(std::tie(first.ourMines, first.enemyMines, first.ourGas, first.enemyGas),
              std::tuple(2, 1, 33, 37));
    // Seen from the other camp, the same mines give the same numbers with the two sides swapped.
    const KarosScore second = karosScore(mines, RaidCamp::defenders, now);
    EXPECT_EQ(std::tie(second.ourMines, second.enemyMines, second.ourGas, second.enemyGas),
              std::tuple(1, 2, 37, 33));
}

// The look depends on the owner, the camp that is watching and whether ownSec is still ahead of
// the clock.
TEST(KarosRulesTest, AMineLooksFreeTakenOrHeldAsTheOwnCampSeesIt) {
    using enum MineHold;
    constexpr int64_t now = 1000;
    // Owner 0 decides before the time does: the mine is free although its ownSec lies 1000 seconds
    // ahead.
    EXPECT_EQ(mineHold(mineHeld(0, 2000), 1, now), free);
    EXPECT_EQ(mineHold(mineHeld(1, 1060), 1, now), ourTaking);
    // A capture that ends in this very second is already over, in step with the score's rule.
    EXPECT_EQ(mineHold(mineHeld(1, 1000), 1, now), ourHeld);
    EXPECT_EQ(mineHold(mineHeld(1, 1060), 2, now), enemyTaking);
    EXPECT_EQ(mineHold(mineHeld(2, 0), 1, now), enemyHeld);
    const KarosTables tables = KarosTables::load();
    EXPECT_EQ(mineHoldEffect(enemyHeld, tables.mineArt), tables.mineArt.imageEned);
    EXPECT_EQ(mineHoldEffect(free, tables.mineArt), tables.mineArt.imageNormal);
    // The bar fills over the capture's last minute.
    EXPECT_LT(captureBarPercent(90), 0);
    // The argument is the seconds still to run. With 60 left the bar is empty, with 30 left it is
    // at (60 - 30) / 60 = 50 percent. More than 60 gives a negative value, which the caller can
    // tell from an empty bar.
    EXPECT_EQ(captureBarPercent(60), 0);
    EXPECT_EQ(captureBarPercent(30), 50);
    EXPECT_EQ(captureBarPercent(0), 100);
}

// The windows

class KarosWindowTest : public RaidTest {
protected:
    // The place of mine 3, which is also where the aircraft made by inMine stand.
    static constexpr Point minePlace{100, 100};

    // The clock is set first, since the war's end, rebirths and captures are all given as server
    // seconds near it. The main scene must also exist before a test can put a window into it.
    KarosWindowTest() {
        setServerTime(now);
        main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        // Every aircraft is in mine 3, while mine 4 stays empty for the tests that need a second
        // one.
        mines = {{.targID = 3, .pos = minePlace}, {.targID = 4, .pos = {300, 300}}};
        players = {inMine(7, RaidCamp::attackers), inMine(8, RaidCamp::attackers),
                   inMine(9, RaidCamp::defenders)};
        sendWar();
        // Message 14821 answers the request for the player's own aircraft. It makes role 7 the own
        // one, and so the attackers the own camp.
        receive(14821, players.front());
    }

    // Start and end are the same point, so the aircraft is at rest in mine 3. Its rebornSec keeps
    // the default, and a test that needs one shot down sets it itself.
    static Vey_Carlos_Player inMine(int32_t role, int8_t camp) {
        Vey_Carlos_Player player;
        player.roleID = role;
        player.serverID = 1;
        player.type = camp;
        player.targetID = 3;
        player.startPos = player.endPos = minePlace;
        player.fly = 1;
        player.blood = 100;
        player.name = fmt::format("p{}", role);
        return player;
    }

    // Sends mines and players as they now stand. A test that changes these lists has to call this
    // again, as the change reaches the manager only through a reply.
    void sendWar() {
        receive(
            CarlosWarBaseInfoReply{.result = 1, .endTime = now + 1800, .mines = mines, .players = players});
    }

    // The window joins the main scene before it is given its mine. The scene keeps it alive
    // afterwards, so the returned reference is good only until another sub layer takes its place.
    Vey_LayerKarosRab& openRob() {
        auto rob = make<Vey_LayerKarosRab>();
        main->replaceSubLayer(rob, true);
        rob->setMine(3);
        return *rob;
    }

    static constexpr uint32_t now = 100000;
    // The scene graph owns it; this is only a borrowed pointer.
    BareMainScene* main = nullptr;
    std::vector<Vey_Carlos_Mine> mines;
    std::vector<Vey_Carlos_Player> players;
};

// The first half checks who is seated, the second what each result of a claim does to the mine's
// owner and to the second at which its capture ends.
TEST_F(KarosWindowTest, TheRobWindowSeatsBothCampsAndTheClaimRepliesDecideTheOwner) {
    // Reborn just now: neither falling nor seated.
    players[2].rebornSec = now;
    sendWar();
    Vey_LayerKarosRab& rob = openRob();
    EXPECT_EQ(countOf<RaidAircraft>(rob), 2u);
    EXPECT_EQ(rob.enemiesInside(), 0);

    rob.onRabClick();
    // The claim is message 14826 (0x39ea) with the mine's id in a single byte.
    EXPECT_EQ(sentHex(), "39ea 03");
    receive(CarlosOwnMineResult{.result = 1, .ownSec = static_cast<int32_t>(now)});
    EXPECT_EQ(karos.getMineBy(3)->owner, RaidCamp::attackers);
    // With result 1 the reply carries the second at which the capture began, and 60 seconds are
    // added to reach its end. The other results below carry a value that is stored as it comes.
    EXPECT_EQ(karos.getMineBy(3)->ownSec, static_cast<int32_t>(now + 60));
    EXPECT_NE(textIn(&rob).find(format(getText("20000400"), 60)), std::string::npos);

    struct Case {
        uint8_t result;
        int32_t ownSec;
        std::string_view textID;
    };
    // Result 3 comes with a capture that has 30 seconds to run, result 4 with one that ended 5
    // seconds ago. Both make the mine ours. Results 2 and 5 leave the owner alone and set ownSec
    // to 0.
    for (const Case& c : {Case{2, 0, "20000423"}, Case{3, static_cast<int32_t>(now + 30), "20000427"},
                          Case{4, static_cast<int32_t>(now - 5), "20000424"}, Case{5, 0, "20000426"}}) {
        // The owner is put back before each reply. Otherwise the mine won by result 4 would still
        // be ours when result 5 is checked.
        karos.getMineBy(3)->owner = RaidCamp::defenders;
        receive(CarlosOwnMineResult{.result = c.result, .ownSec = c.ownSec});
        EXPECT_EQ(toastText(), getText(c.textID)) << int(c.result);
        EXPECT_EQ(karos.getMineBy(3)->ownSec, c.ownSec);
        const bool becomesOurs = c.result == 3 || c.result == 4;
        EXPECT_EQ(karos.getMineBy(3)->owner, becomesOurs ? RaidCamp::attackers : RaidCamp::defenders);
    }
}

// The window does not close at once: after three seconds it is still there, and within the fourth
// the map replaces it.
TEST_F(KarosWindowTest, TheOwnAircraftShotDownInTheMineGoesBackToTheMap) {
    Vey_LayerKarosRab& rob = openRob();
    EXPECT_EQ(rob.enemiesInside(), 1);
    // The server sends it back to its base.
    Vey_Carlos_Player down = players.front();
    // Place, target and rebirth change together. The aircraft rests away from the mine, has no
    // target and is due back in 30 seconds.
    down.startPos = down.endPos = {10, 10};
    down.targetID = 0;
    down.rebornSec = now + 30;
    receive(CarlosUpdate{.players = {down}});
    runSeconds(3);
    EXPECT_EQ(main->getSubLayer(), &rob);
    runSeconds(1);
    // The rob window has been replaced by now, so the reference to it must not be used from here
    // on.
    EXPECT_TRUE(dynamic_cast<Vey_LayerKarosMain*>(main->getSubLayer()));
    // With the mark gone from mine 3, it no longer counts as the mine last looked at.
    EXPECT_FALSE(karos.getMineBy(3)->lastLook);
}

TEST_F(KarosWindowTest, TheMapDropsAnUnknownMineAndHearsNothingAfterTheWar) {
    main->replaceSubLayer(make<Vey_LayerKarosMain>(), true);
    runSeconds(0.1f);
    // The war has mines 3 and 4 only. A reply about mine 9 must neither open a window nor bring
    // the map down.
    receive(CarlosMineDetailReply{.mine = {.targID = 9}});
    EXPECT_TRUE(dynamic_cast<Vey_LayerKarosMain*>(main->getSubLayer()));

    receive(CarlosWarEnd{});
    // Mine 4 does exist, so it is the war's end and not an unknown id that must keep this reply
    // from leaving the map.
    Vey_Carlos_Mine taken = mines[1];
    taken.owner = RaidCamp::defenders;
    receive(CarlosMineDetailReply{.mine = taken});
    EXPECT_TRUE(dynamic_cast<Vey_LayerKarosMain*>(main->getSubLayer()));
    // The map stays for a while after the end and gives way to the chat on its own, here within
    // 2.1 seconds.
    runSeconds(2.1f);
    EXPECT_TRUE(dynamic_cast<Vey_LayerKarosChat*>(main->getSubLayer()));
}

}  // namespace

TEST_F(KarosWindowTest, AnAircraftThatHasNotSetOffStaysAtItsStartOutsideTheMine) {
    // Headed for mine 3 but without a start second: the flight has not begun.
    players.front().startPos = {10, 10};
    // Its targetID is still 3, so the target alone must not be taken as having arrived.
    players.front().startSec = 0;
    sendWar();
    // The own aircraft comes both in the war reply and in a reply of its own, so both are sent
    // with the changed start.
    receive(14821, players.front());
    // Reading the sent ids also empties the list, so the last check sees only what the map itself
    // sends. A request there would mean that the map had treated the player as being in the mine.
    sentIds();
    auto map = make<Vey_LayerKarosMain>();
    main->replaceSubLayer(map, true);
    runSeconds(0.1f);
    const RaidAircraft* mine = map->getCraftByID(players.front().key());
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->isVisible());
    EXPECT_EQ(mine->getPosition(), (Point{10, 10}));
    EXPECT_FALSE(karos.getMineBy(3)->lastLook);
    EXPECT_TRUE(sentIds().empty());
}

namespace {

/// The part of an aircraft that turns to its heading.
const Node* rootOf(const Node* node) {
    // Searches depth first among the descendants, without testing the node passed in. The pointer
    // is borrowed from the tree, and null means that there is no such part.
    for (const Ref<Node>& child : node->getChildren()) {
        if (child->getLayoutName() == "m_pRoot") return child.get();
        if (const Node* found = rootOf(child.get())) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(KarosWindowTest, AnEnemyAtRestFacesTheOwnCamp) {
    auto map = make<Vey_LayerKarosMain>();
    main->replaceSubLayer(map, true);
    runSeconds(0.1f);
    for (const Vey_Carlos_Player& player : players) {
        const RaidAircraft* aircraft = map->getCraftByID(player.key());
        ASSERT_TRUE(aircraft && rootOf(aircraft));
        // Role 7 makes the attackers the own camp: roles 7 and 8 keep rotation 0, and role 9 is
        // turned by 180 degrees.
        EXPECT_EQ(rootOf(aircraft)->getRotation(), player.type == RaidCamp::defenders ? 180 : 0)
            << player.roleID;
    }
}

namespace {

// Tests the node itself, then its children depth first, and stops at the first match. A predicate
// that returns false throughout therefore visits the whole tree, which makes this usable for
// collecting nodes too. Null means no match.
Node* findIn(Node& node, const std::function<bool(Node&)>& wanted) {
    if (wanted(node)) return &node;
    for (const Ref<Node>& child : node.getChildren())
        if (Node* found = findIn(*child, wanted)) return found;
    return nullptr;
}

Node* named(Node& node, std::string_view name) {
    return findIn(node, [&](Node& n) { return n.getLayoutName() == name; });
}

}  // namespace

// The mine that the player stands in opens its panel as the map is built, not again with each update of
// it: that would close the panel of another mine that he has just opened, its Go under his finger.
TEST_F(KarosWindowTest, AnUpdateOfTheOwnMineLeavesAnotherMinesPanelOpen) {
    auto map = make<Vey_LayerKarosMain>();
    main->replaceSubLayer(map, true);
    runSeconds(0.1f);
    // The map hands out its points by the base type. Calling updateRes below needs the mine's own
    // class, and the cast gives null if the point is of another kind.
    auto* own = dynamic_cast<Vey_NodeResoucePoint*>(map->getResByID(3));
    RaidMapPoint* other = map->getResByID(4);
    ASSERT_TRUE(own && other);
    Node* enter = named(*own, "m_pButtonEnter");
    Node* go = named(*other, "m_pButtonGO");
    // The control that opens a panel is found by the selector it calls.
    auto* detail = dynamic_cast<engine::Tappable*>(findIn(*other, [](Node& node) {
        auto* control = dynamic_cast<engine::Tappable*>(&node);
        return control && control->getSelector() == "onDetailClick";
    }));
    ASSERT_TRUE(enter && go && detail);
    EXPECT_TRUE(enter->isShown());
    // Opening the panel of mine 4 closes that of mine 3, so one panel is open at a time.
    detail->activate();
    runFrames(2);
    ASSERT_TRUE(go->isShown());
    EXPECT_FALSE(enter->isShown());

    // The mine is sent unchanged and then refreshed directly as well, so that neither way may
    // reopen its panel.
    receive(CarlosUpdate{.mines = {mines.front()}});
    own->updateRes();
    runFrames(2);
    EXPECT_TRUE(go->isShown());
    EXPECT_FALSE(enter->isShown());
}

// An aircraft's panel is as wide as the buttons that it shows: one of the own camp, without Fight, has no
// empty shade where Fight would be, and its Look stands in the middle.
TEST_F(KarosWindowTest, AnAircraftsPanelFitsTheButtonsThatItShows) {
    Vey_LayerKarosRab& rob = openRob();
    runSeconds(0.1f);
    std::vector<RaidAircraft*> aircraft;
    // Returning false keeps the search going, so it gathers all aircraft in the window instead of
    // stopping at the first.
    findIn(rob, [&](Node& node) {
        if (auto* one = dynamic_cast<RaidAircraft*>(&node)) aircraft.push_back(one);
        return false;
    });
    // Keyed by whether Fight is visible. The two aircraft of the own camp share the entry for
    // false, and the enemy's fills the one for true.
    std::map<bool, Rect> panels, looks;
    for (RaidAircraft* found : aircraft) {
        Node* look = named(*found, "m_pLook");
        Node* fight = named(*found, "m_pFIght");
        auto* detail = dynamic_cast<engine::Tappable*>(findIn(*found, [](Node& node) {
            auto* control = dynamic_cast<engine::Tappable*>(&node);
            return control && control->getSelector() == "onDetailClick";
        }));
        ASSERT_TRUE(look && fight && detail);
        // The panel has to be open before it is measured.
        detail->activate();
        runFrames(1);
        ASSERT_TRUE(look->getParent()->isVisible());
        panels[fight->isVisible()] = look->getParent()->getWorldBounds();
        looks[fight->isVisible()] = look->getWorldBounds();
    }
    // Both kinds must have been met. Otherwise the lookups below would create empty rectangles and
    // compare those.
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_LT(panels[false].size.width, panels[true].size.width);
    const Rect panel = panels[false], look = looks[false];
    // The space right of Look equals the space left of it, within half a point.
    EXPECT_NEAR(panel.right() - look.right(), look.left() - panel.left(), 0.5f);
    EXPECT_NEAR(panel.center().x, look.center().x, 0.5f);
}

// The party button keeps to the header, where the floating one lay over the first enemy seat and the left
// end of the panel that its aircraft opens.
TEST_F(KarosWindowTest, TheRobWindowsPartyButtonKeepsOffTheSeats) {
    sendWar();
    Vey_LayerKarosRab& rob = openRob();
    const Node* party = part(&rob, "m_pGroupMenuItem");
    ASSERT_TRUE(party);
    // An empty intersection of the two world rectangles means that the button covers no part of
    // m_pLand.
    EXPECT_TRUE(party->getWorldBounds().intersection(part(&rob, "m_pLand")->getWorldBounds()).empty());
}
