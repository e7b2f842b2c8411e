// The Dragon raid's windows against the replies that drive them.
#include <functional>

#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/dragon/Vey_LayerDragonDamage.h"
#include "Game/raids/view/dragon/Vey_LayerDragonFight.h"
#include "Game/raids/view/dragon/Vey_LayerDragonMain.h"
#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/raids/view/map/RaidMapPoint.h"
#include "engine/controls/Tappable.h"
#include "tests/raids/RaidTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

class DragonWindowTest : public RaidTest {
protected:
    static constexpr int32_t now = 100000;

    DragonWindowTest() {
        setServerTime(now);
        main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        receive(CarlosRelicWarBaseInfoReply{.result = 1,
                                            .endTime = now + 2000,
                                            .islands = {boss(2, 100, {100, 100}), boss(6, 500, {300, 300})},
                                            .players = {flying(7), flying(8)}});
    }

    static Vey_Dragon_island boss(int32_t id, int64_t hp, Point pos) {
        return {.targID = id,
                .islandState = DragonIslandState::bossAlive,
                .natureType = 1,
                .maxHp = 1000,
                .nowHp = hp,
                .pos = pos};
    }

    /// On the way to island 2.
    static Vey_Carlos_Player flying(int32_t role) {
        Vey_Carlos_Player player;
        player.roleID = role;
        player.serverID = 1;
        player.startPos = {10, 10};
        player.endPos = {100, 100};
        player.targetID = 2;
        player.fly = 1;
        player.blood = 100;
        return player;
    }

    /// The player and a mate have landed on island 2, whose boss has fallen, and the map is open: the
    /// island's panel opens as the map is built, since the player stands there.
    void landOnTheFallenIsland() {
        Vey_Carlos_Player me = flying(7), mate = flying(8);
        me.startPos = mate.startPos = me.endPos;
        Vey_Dragon_island fallen = boss(2, 0, {100, 100});
        fallen.islandState = DragonIslandState::bossDefeated;
        receive(CarlosRelicWarBaseInfoReply{
            .result = 1, .endTime = now + 2000, .islands = {fallen}, .players = {me, mate}});
        receive(dragonRaid.self.reply, me);
        main->replaceSubLayer(make<Vey_LayerDragonMain>(), true);
        runSeconds(0.1f);
    }

    BareMainScene* main = nullptr;
};

TEST_F(DragonWindowTest, TheIslandsDetailIsTakenInBeforeItsFightOpens) {
    main->replaceSubLayer(make<Vey_LayerDragonMain>(), true);
    runSeconds(0.1f);

    Vey_Carlos_Player arrived = flying(7);
    arrived.startPos = arrived.endPos;
    Vey_Dragon_island hit = boss(2, 40, {100, 100});
    receive(CarlosRelicIslandDetailReply{.island = hit, .players = {arrived, flying(9)}});

    auto* fight = dynamic_cast<Vey_LayerDragonFight*>(main->getSubLayer());
    ASSERT_TRUE(fight);
    const Vey_Dragon_island* island = dragon.getDragonIslandBy(2);
    EXPECT_EQ(std::tuple(island->nowHp, island->lastLook), std::tuple(40, true));
    EXPECT_EQ(dragon.getPlayerBy(7, 1)->startPos, (Point{100, 100}));
    EXPECT_FALSE(dragon.getPlayerBy(9, 1));
    // The player who has landed stands at the island; the one still on the way does not.
    EXPECT_EQ(countOf<RaidAircraft>(*fight), 1u);
    EXPECT_NE(textIn(fight).find("40/1000"), std::string::npos);
}

// Between a victory and its boxes the map hears nothing more, and its damage button says the war is over.
TEST_F(DragonWindowTest, AfterTheWarsEndTheMapWaitsForItsBoxes) {
    main->replaceSubLayer(make<Vey_LayerDragonMain>(), true);
    runSeconds(0.1f);
    sentIds();
    receive(CarlosRelicWarEnd{.boxes = {.rank = 3, .texts = {"甲"}, .costs = {0}}});
    receive(CarlosRelicIslandDetailReply{.island = boss(2, 40, {100, 100})});
    EXPECT_TRUE(dynamic_cast<Vey_LayerDragonMain*>(main->getSubLayer()));
    tapButton("onDamageClicked");
    EXPECT_EQ(toastText(), "战斗已结束");
    EXPECT_TRUE(sentIds().empty());
    runSeconds(2.1f);
    EXPECT_TRUE(dynamic_cast<Vey_LayerDragonReward*>(main->getSubLayer()));
}

/// The first aircraft of the tree that is, or is not, the player's.
RaidAircraft* findAircraft(Node& node, bool mine) {
    if (auto* aircraft = dynamic_cast<RaidAircraft*>(&node); aircraft && aircraft->isMine() == mine)
        return aircraft;
    for (const Ref<Node>& child : node.getChildren())
        if (RaidAircraft* found = findAircraft(*child, mine)) return found;
    return nullptr;
}

// An island whose panel is open stands over the other aircraft, so that its buttons can be pressed, but not
// over the player's own aircraft that has landed on it.
TEST_F(DragonWindowTest, TheOwnAircraftStaysInSightOnAnIslandWithItsPanelOpen) {
    landOnTheFallenIsland();
    RaidAircraft* own = findAircraft(*main, true);
    RaidAircraft* other = findAircraft(*main, false);
    ASSERT_TRUE(own && other && own->isVisible());
    Node* field = own->getParent();
    RaidMapPoint* island = RaidMapPoint::onMap(field, 2);
    ASSERT_TRUE(island);
    const auto drawnAt = [&](const Node* node) {
        const auto& children = field->getChildren();
        return std::ranges::find(children, node, &Ref<Node>::get) - children.begin();
    };
    EXPECT_LT(drawnAt(other), drawnAt(island));
    EXPECT_LT(drawnAt(island), drawnAt(own));
}

// Drawn over the island's open panel, the player's own aircraft takes the taps where it lies over the
// panel's buttons: the tap goes to what the player sees on top, and the island's Activate hears nothing.
TEST_F(DragonWindowTest, TheOwnAircraftOverAnOpenPanelTakesTheTapsThere) {
    landOnTheFallenIsland();
    RaidAircraft* own = findAircraft(*main, true);
    ASSERT_TRUE(own);
    Node* field = own->getParent();
    RaidMapPoint* island = RaidMapPoint::onMap(field, 2);
    ASSERT_TRUE(island);
    const std::function<Node*(Node&, const std::function<bool(Node&)>&)> find =
        [&](Node& node, const std::function<bool(Node&)>& wanted) -> Node* {
        if (wanted(node)) return &node;
        for (const Ref<Node>& child : node.getChildren())
            if (Node* found = find(*child, wanted)) return found;
        return nullptr;
    };
    const auto named = [&](Node& in, std::string_view name) {
        return find(in, [&](Node& node) { return node.getLayoutName() == name; });
    };
    auto* detail = dynamic_cast<engine::Tappable*>(find(*island, [](Node& node) {
        auto* control = dynamic_cast<engine::Tappable*>(&node);
        return control && control->getSelector() == "onDetailClick";
    }));
    Node* activate = named(*island, "m_pActivate");
    Node* look = named(*own, "m_pLook");
    ASSERT_TRUE(detail && activate && look);
    // The player closes the panel and opens it again, after the aircraft have taken their places.
    if (activate->isVisible()) detail->activate();
    runSeconds(3);
    detail->activate();
    runFrames(2);
    ASSERT_TRUE(activate->isVisible());
    const Point button = activate->getWorldBounds().center();
    own->setPosition(field->toLocal(button));
    runFrames(1);
    // The opening cartoon and the toasts are out of the way.
    for (const Ref<Node>& child : std::vector<Ref<Node>>(scene()->getChildren()))
        if (child.get() != main) child->removeFromParent();
    runFrames(1);
    sentIds();
    tap(button);
    runFrames(2);
    EXPECT_TRUE(look->getParent()->isVisible());
    const std::vector<MessageId> sent = sentIds();
    EXPECT_EQ(std::ranges::count(sent, MessageId{14874}), 0);
    EXPECT_EQ(toastText(), "");
}

}  // namespace

// A player who lands on an island whose boss lives is inside it, out of sight; one who lands on a beaten
// island stands beside it.
TEST_F(DragonWindowTest, AnAircraftThatLandsOnAnIslandWithItsBossGoesInside) {
    for (const DragonIslandState state : {DragonIslandState::bossAlive, DragonIslandState::bossDefeated}) {
        Vey_Dragon_island island = boss(2, 100, {100, 100});
        island.islandState = state;
        Vey_Carlos_Player mate = flying(8);
        mate.startSec = static_cast<int32_t>(::serverTime());
        receive(CarlosRelicWarBaseInfoReply{
            .result = 1, .endTime = now + 2000, .islands = {island}, .players = {flying(7), mate}});
        auto map = make<Vey_LayerDragonMain>();
        main->replaceSubLayer(map, true);
        runSeconds(0.1f);
        const RaidAircraft* landing = map->getCraftByID(mate.key());
        ASSERT_TRUE(landing && landing->isVisible() && landing->isFlying());
        runSeconds(10);
        EXPECT_FALSE(landing->isFlying());
        EXPECT_EQ(landing->isVisible(), state != DragonIslandState::bossAlive) << int(state);
    }
}

// The war ends between an attack and its reply: the won fight leads to the end, not to a map of the dead
// war, and the end is shown once.
TEST_F(DragonWindowTest, AWonFightAfterTheWarsEndLeadsToItsEnd) {
    main->replaceSubLayer(make<Vey_LayerDragonFight>(2), true);
    runSeconds(0.1f);
    receive(CarlosRelicWarEnd{});
    CarlosRelicAttackReply won{{.result = 1}};
    won.fight.result = 1;
    won.island = boss(2, 0, {100, 100});
    receive(won);
    EXPECT_TRUE(dynamic_cast<Vey_LayerDragonTimeOut*>(main->getSubLayer()));
}

// An island at a side of the map's view opens its panel inward, whole; one in the middle where its layout
// puts it.
TEST_F(DragonWindowTest, AnIslandsPanelOpensWithinTheMapsView) {
    main->replaceSubLayer(make<Vey_LayerDragonMain>(), true);
    runSeconds(0.1f);
    const std::function<Node*(Node&, const std::function<bool(Node&)>&)> find =
        [&](Node& node, const std::function<bool(Node&)>& wanted) -> Node* {
        if (wanted(node)) return &node;
        for (const Ref<Node>& child : node.getChildren())
            if (Node* found = find(*child, wanted)) return found;
        return nullptr;
    };
    auto* island = dynamic_cast<RaidMapPoint*>(find(*main, [](Node& node) {
        auto* point = dynamic_cast<RaidMapPoint*>(&node);
        return point && point->pointID() == 2;
    }));
    ASSERT_TRUE(island);
    const Node* field = island->getParent();
    const Node* view = field;
    while (view && !view->clipsChildren()) view = view->getParent();
    // The panel is the island's child that holds its go button.
    Node* panel = find(*island, [](Node& node) { return node.getLayoutName() == "m_pButtonGO"; });
    while (panel && panel->getParent() != island) panel = panel->getParent();
    auto* detail = dynamic_cast<engine::Tappable*>(find(*island, [](Node& node) {
        auto* control = dynamic_cast<engine::Tappable*>(&node);
        return control && control->getSelector() == "onDetailClick";
    }));
    ASSERT_TRUE(view && panel && detail);
    const Rect room = view->getWorldBounds();
    const auto openAt = [&](Point world) {
        island->setPosition(field->toLocal(world));
        // Taps apart, so that the second is no double tap; the party's buttons lie over the view's edge.
        if (panel->isVisible()) detail->activate();
        runSeconds(3);
        detail->activate();
        runFrames(2);
        return panel->isVisible();
    };
    for (const float x : {room.left() + 20, room.right() - 20}) {
        ASSERT_TRUE(openAt({x, room.center().y})) << x;
        const Rect shown = panel->getWorldBounds();
        EXPECT_GE(shown.left(), room.left()) << x;
        EXPECT_LE(shown.right(), room.right()) << x;
    }
    ASSERT_TRUE(openAt(room.center()));
    EXPECT_NEAR(panel->getWorldBounds().center().x, room.center().x, 1);
}

// A tap anywhere on an island's boss opens its panel: the small islands' and the awake dragon's heads stand
// above the islands under them.
TEST_F(DragonWindowTest, AnIslandsBossTakesATapAnywhereOnIt) {
    Vey_Dragon_island dragon = boss(6, 500, {300, 320});
    dragon.islandState = DragonIslandState::bigBossOpen;
    receive(CarlosRelicWarBaseInfoReply{
        .result = 1, .endTime = now + 2000, .islands = {boss(2, 100, {120, 120}), dragon}});
    auto map = make<Vey_LayerDragonMain>();
    main->replaceSubLayer(map, true);
    runSeconds(2);
    // The opening cartoon is out of the way.
    for (const Ref<Node>& child : std::vector<Ref<Node>>(scene()->getChildren()))
        if (child.get() != main) child->removeFromParent();
    for (const int id : {2, 6}) {
        RaidMapPoint* island = map->getResByID(id);
        ASSERT_TRUE(island) << id;
        const std::function<Node*(Node&, std::string_view)> named = [&](Node& node,
                                                                        std::string_view name) -> Node* {
            if (node.getLayoutName() == name) return &node;
            for (const Ref<Node>& child : node.getChildren())
                if (Node* found = named(*child, name)) return found;
            return nullptr;
        };
        Node* figure = named(*island, "m_pSpriteBoss");
        Node* go = named(*island, "m_pButtonGO");
        ASSERT_TRUE(figure && go) << id;
        const Rect drawn = figure->getWorldBounds();
        const Point head{drawn.center().x, drawn.top() - 8};
        runSeconds(2);
        tap(head);
        runFrames(2);
        EXPECT_TRUE(go->isVisible() && go->getParent()->isVisible()) << id;
    }
}

// A result of fewer rewards than its row has places stands in the middle of the row, where the places
// left over kept their room and the rewards stood at its left.
TEST_F(DragonWindowTest, AResultsFewRewardsStandInTheMiddleOfTheirRow) {
    const RewardValues rewards{{RewardKind::item, 22501, 2}, {RewardKind::item, 22502, 1}};
    auto* result = show(make<Vey_LayerDragonResult>(true, rewards));
    runFrames(2);
    const Node* row = part(result, "m_pNode0")->getParent();
    const engine::ShownChildren shown = engine::shownChildren(*row);
    ASSERT_TRUE(shown.bounds);
    EXPECT_EQ(shown.count, 2u);
    EXPECT_NEAR(shown.bounds->center().x, row->getWorldBounds().center().x, 1);
}

// As on the map, the party button keeps to the island's header, off its picture and the aircraft there.
TEST_F(DragonWindowTest, TheIslandsPartyButtonKeepsToTheHeader) {
    main->replaceSubLayer(make<Vey_LayerDragonFight>(2), true);
    runSeconds(0.1f);
    const Node* window = main->getSubLayer();
    const Node* party = part(window, "m_pGroupMenuItem");
    ASSERT_TRUE(party);
    EXPECT_TRUE(party->getWorldBounds().intersection(part(window, "m_pLand")->getWorldBounds()).empty());
}
