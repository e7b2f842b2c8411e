// The Galactica map: the homes' markers and landings, the ships' seats, and a map whose war has ended.
#include "Game/raids/data/GalacticaLandings.h"
#include "Game/raids/view/galactica/Vey_LayerGalacticaMain.h"
#include "Game/raids/view/galactica/Vey_NodeGalacticaResouce.h"
#include "engine/nodes/Label.h"
#include "tests/raids/RaidTest.h"

namespace {

// The same home number gives other markers for the other camp: home 1 gives {1, 2} as one's own
// and {6, 7} as an enemy's, while enemy home 6 gives {1, 2} again. Two own homes may share a pair,
// as 1 and 10 do, and the numbers 0 and 11 yield {0, 0}.
TEST(GalacticaLandingsTest, HomesLightTheMarkersAtTheirPlaceForEitherCamp) {
    struct Case {
        int home;
        bool own;
        landings::HomeMarkers markers;
    };
    const Case cases[] = {{1, true, {1, 2}},  {10, true, {1, 2}}, {2, true, {3, 0}},  {8, true, {4, 0}},
                          {5, true, {6, 7}},  {6, true, {6, 7}},  {1, false, {6, 7}}, {9, false, {5, 0}},
                          {4, false, {3, 0}}, {6, false, {1, 2}}, {0, true, {0, 0}},  {11, false, {0, 0}}};
    for (const Case& c : cases) {
        const landings::HomeMarkers found = landings::homeMarkers(c.home, c.own);
        EXPECT_EQ(std::pair(found.first, found.second), std::pair(c.markers.first, c.markers.second))
            << "home " << c.home << (c.own ? " own" : " enemy");
    }
}

// Size 5 picks the big file, 3 the middle and 1 the small. The last argument enters the name only
// for the small one, so the 4 passed with size 3 leaves no trace. Size 2 has no landing and yields
// an empty name.
TEST(GalacticaLandingsTest, TheLandingFollowsTheCampAndTheSize) {
    EXPECT_EQ(landings::arrivalFile(true, 5, 1), "ccbfiles/obj_galactica_our_bigarrived.ccbi");
    EXPECT_EQ(landings::arrivalFile(false, 3, 4), "ccbfiles/obj_galactica_enemy_middlearrived.ccbi");
    EXPECT_EQ(landings::arrivalFile(true, 1, 1), "ccbfiles/obj_galactica_our_smallarrived_1.ccbi");
    EXPECT_EQ(landings::arrivalFile(false, 1, 2), "ccbfiles/obj_galactica_enemy_smallarrived_2.ccbi");
    EXPECT_EQ(landings::arrivalFile(true, 2, 1), "");
}

constexpr int32_t me = 7, mate = 8;
constexpr int16_t server = 2;

Vey_Galactica_Player flyer(int32_t roleID, int8_t ship) {
    Vey_Galactica_Player p;
    p.roleID = roleID;
    p.serverID = server;
    p.type = RaidCamp::attackers;
    p.fly = 1;
    p.blood = 100;
    p.targetID = ship;
    return p;
}

Vey_GalacticaRes ship(int8_t id, int8_t seats, Point at) {
    Vey_GalacticaRes s;
    s.resID = id;
    s.maxNum = seats;
    s.pos = at;
    return s;
}

// The war and the player's own record are received before the map is made, so the map is built
// from a filled field. Ship 4 has three seats and is the target of both players; ships 1 to 3 have
// one seat each. The clock starts at 1000, well before the war's end at 5000.
class GalacticaMapTest : public RaidTest {
protected:
    GalacticaMapTest() {
        setServerTime(1000);
        war.ships = {ship(1, 1, {200, 400}), ship(2, 1, {400, 400}), ship(3, 1, {600, 400}),
                     ship(4, 3, {400, 800})};
        war.players = {flyer(me, 4), flyer(mate, 4)};
        war.homes = {{.homeID = 1, .type = RaidCamp::attackers, .pos = {160, 160}}};
        receive(war);
        receive(GalaticaSelfReply{{flyer(me, 4)}});
        map = show(make<Vey_LayerGalacticaMain>());
        runFrames(2);
    }

    Node* marker(std::string_view name) const { return part(map, name); }
    // Returns null for an id that has no node on the map; the tests dereference the result at
    // once, so they ask only for ships 1 to 4.
    Vey_NodeGalacticaResouce* shipNode(int id) const {
        for (Node* node : allOf<Vey_NodeGalacticaResouce>(map))
            if (static_cast<Vey_NodeGalacticaResouce*>(node)->pointID() == id)
                return static_cast<Vey_NodeGalacticaResouce*>(node);
        return nullptr;
    }
    // Walks the tree depth first and goes on below a match, so nested matches are found too. The
    // root itself is not tested.
    template <class T>
    static std::vector<Node*> allOf(const Node* root) {
        std::vector<Node*> found;
        for (Node* child : root->getChildren()) {
            if (dynamic_cast<T*>(child)) found.push_back(child);
            for (Node* deeper : allOf<T>(child)) found.push_back(deeper);
        }
        return found;
    }
    // Sends ship 4's whole list of attackers, not a difference: a player left out of it gives up
    // the seat, and an empty list clears the ship. Seats and position repeat the constructor's, so
    // that nothing else changes.
    void update(std::vector<Vey_Galactica_p_s> aboard) {
        Vey_Galactica_Mine_s change = ship(4, 3, {400, 800});
        change.attackers = std::move(aboard);
        receive(GalaticaWarUpdate{{}, {change}});
    }

    // Kept as a member so that a test can alter the reply and receive it again.
    GalaticaWarBaseInfoReply war{.result = raidAtWar, .endTime = 5000};
    Vey_LayerGalacticaMain* map = nullptr;
};

TEST_F(GalacticaMapTest, AHomeLightsItsSecondMarkerWhileTheFirstWaitsToShow) {
    // The tag of the action that runs on a marker while a landing is being shown there.
    constexpr int showing = 0;
    receive(GalaticaHomeMines{{{1, {1}}}});
    EXPECT_TRUE(marker("m_pNodeO1")->getActionByTag(showing));
    EXPECT_FALSE(marker("m_pNodeO2")->getActionByTag(showing));
    // The list names ship 1 again, yet only ship 2 is new, and it gets the second marker because
    // the first is still busy.
    receive(GalaticaHomeMines{{{1, {1, 2}}}});
    EXPECT_TRUE(marker("m_pNodeO2")->getActionByTag(showing));
    runSeconds(4.5f);
    EXPECT_TRUE(marker("m_pNodeO1")->isVisible() && marker("m_pNodeO2")->isVisible());
    // A third landing takes the second marker again; ships that came home before land no more.
    receive(GalaticaHomeMines{{{1, {1, 2, 3}}}});
    EXPECT_TRUE(marker("m_pNodeO2")->getActionByTag(showing));
    EXPECT_FALSE(marker("m_pNodeO1")->getActionByTag(showing));
    for (int id : {1, 2, 3}) EXPECT_FALSE(shipNode(id)->isVisible()) << id;
    EXPECT_TRUE(shipNode(4)->isVisible());
}

TEST_F(GalacticaMapTest, UnknownHomesShipsAndPlayersAreSkipped) {
    // Each entry has one known half: home 99 does not exist but ship 1 does, and home 1 exists but
    // ship 42 does not. Neither may hide a ship or light a marker.
    receive(GalaticaHomeMines{{{99, {1}}, {1, {42}}}});
    Vey_Galactica_Mine_s stranger = ship(42, 5, {1, 1});
    stranger.attackers = {{555, server}};
    Vey_Galactica_Player_s nobody;
    nobody.roleID = 555;
    receive(GalaticaWarUpdate{{nobody}, {stranger}});
    runFrames(2);
    for (int id : {1, 2, 3, 4}) EXPECT_TRUE(shipNode(id)->isVisible()) << id;
    EXPECT_FALSE(marker("m_pNodeO1")->getActionByTag(0));
}

TEST_F(GalacticaMapTest, ASeatLandsWhenItFillsAndLiftsOffWhenItEmpties) {
    constexpr int landedMark = 3;
    Node* first = part(shipNode(4), "m_pNodeO1");
    Node* second = part(shipNode(4), "m_pNodeO2");
    ASSERT_TRUE(first && second);
    update({{me, server}});
    // The node is remembered so that the later comparisons can tell a landing left alone from one
    // made anew on the same seat.
    const Node* landed = first->getChildByTag(landedMark);
    ASSERT_TRUE(landed);
    EXPECT_TRUE(shipNode(4)->getInPlane());
    // The seat that keeps its aircraft lands nothing again.
    update({{me, server}, {mate, server}});
    EXPECT_EQ(first->getChildByTag(landedMark), landed);
    EXPECT_TRUE(second->getChildByTag(landedMark));
    update({{me, server}});
    EXPECT_EQ(first->getChildByTag(landedMark), landed);
    EXPECT_FALSE(second->getChildByTag(landedMark));
    update({});
    EXPECT_FALSE(shipNode(4)->getInPlane());
}

// Both messages would show if they were taken in: the update moves ship 4 to {100, 100}, and the
// homes' list would hide it as one that came home.
TEST_F(GalacticaMapTest, AfterTheWarsEndTheMapChangesNoMore) {
    receive(GalaticaWarEnd{{}});
    Vey_Galactica_Mine_s moved = ship(4, 3, {100, 100});
    receive(GalaticaWarUpdate{{}, {moved}});
    receive(GalaticaHomeMines{{{1, {4}}}});
    EXPECT_EQ(shipNode(4)->getPosition(), (Point{400, 800}));
    EXPECT_TRUE(shipNode(4)->isVisible());
}

TEST_F(GalacticaMapTest, TheSecondCampSeesTheFieldTurnedAndItsOwnGasFirst) {
    war.players[0].type = war.players[1].type = RaidCamp::defenders;
    war.gas = {.attackers = 30, .defenders = 70};
    receive(galacticaRaid.info.reply, CampRaidInfoReply{.winGas = 5000});
    receive(war);
    // The fixture's map was built for the attackers, so a new one is made after the camp has
    // changed. The pointer must be replaced as well, since the helpers search whatever map it
    // holds.
    map->removeFromParent();
    map = show(make<Vey_LayerGalacticaMain>());
    runFrames(2);
    const Node* content = shipNode(4)->getParent();
    // The field's half turn and the ship's own add up to 360 degrees.
    EXPECT_EQ(content->getRotation(), 180);
    EXPECT_EQ(shipNode(4)->getRotation(), 180) << "the ship stands upright on the turned field";
    // The player is a defender now, so the defenders' 70 is the own count and the attackers' 30
    // the enemy's; the 5000 comes from winGas.
    EXPECT_EQ(part<Label>(map, "m_pOurResCount")->getText(), "70/5000");
    EXPECT_EQ(part<Label>(map, "m_pEnResCount")->getText(), "30/5000");
}

}  // namespace

TEST_F(GalacticaMapTest, TheRelivePanelShowsTwoSecondsIntoARebirthAndGoesWhenItIsDue) {
    // A node may be visible itself while a parent hides it, so the whole chain up to the root is
    // checked.
    const auto shown = [](const Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    };
    const Node* count = part(map, "m_pRebornCount");
    ASSERT_TRUE(count);
    EXPECT_FALSE(shown(count));
    // The record is changed in place and no reply is received, so the map has to notice the new
    // time by itself as it runs.
    Vey_Galactica_Player& self = *galactica.getSelfPlayer();
    self.rebornSec = static_cast<int32_t>(::serverTime()) + 30;
    runSeconds(1.5f);
    EXPECT_FALSE(shown(count));
    runSeconds(2);
    EXPECT_TRUE(shown(count));
    // Rebirth is due at once, and the panel must be gone within a second.
    self.rebornSec = static_cast<int32_t>(::serverTime());
    runSeconds(1);
    EXPECT_FALSE(shown(count));
}

TEST_F(GalacticaMapTest, OnlyAReturnToTheMapAsksForTheFieldAgain) {
    const auto asked = [this] { return std::ranges::count(sentIds(), galacticaRaid.warBaseInfo.id); };
    EXPECT_EQ(asked(), 0);
    // Holds the map while it has no parent, so that the same object, not a new one, is shown
    // again.
    Ref<Node> keep = map;
    map->removeFromParent();
    show(keep);
    EXPECT_EQ(asked(), 1);
}

// As on the other maps, the party button keeps to the header, off the field.
TEST_F(GalacticaMapTest, ThePartyButtonKeepsToTheHeader) {
    const Node* party = marker("m_pGroupMenuItem");
    ASSERT_TRUE(party);
    // Compared in world coordinates, because the two nodes need not share a parent.
    EXPECT_TRUE(party->getWorldBounds().intersection(marker("m_pNodeMap")->getWorldBounds()).empty());
}
