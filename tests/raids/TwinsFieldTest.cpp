// The Twins raid's field as the sandbox lays it out and the map shows it, on each shape of screen: from the
// war's start until the felled guardians have gone round past the big ones, every island stands whole inside
// the map's view, clear of every other and of the map's buttons, and the panel that a tap opens on a guardian
// covers no other island.
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/map/Vey_NodeTwinsSmallBoss.h"
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/Tappable.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using engine::Rect;

class TwinsFieldTest : public SandboxTest, public testing::WithParamInterface<engine::Size> {
protected:
    template <class Kind>
    static void collect(Node& node, std::vector<Kind*>& found) {
        if (auto* each = dynamic_cast<Kind*>(&node)) found.push_back(each);
        for (Node* child : node.getChildren()) collect(*child, found);
    }

    /// What the island of a point draws: the island, its nature and, while it stands, its boss.
    static Rect islandOf(const Vey_NodeTwinsSmallBoss& point) {
        Rect drawn = part(&point, "m_pSpriteIsland")->getWorldBounds();
        drawn = drawn.united(part(&point, "m_pSpriteNatual")->getWorldBounds());
        if (part(&point, "m_pNodeBoss")->isVisible())
            drawn = drawn.united(part(&point, "m_pSpriteBoss")->getWorldBounds());
        return drawn;
    }

    static bool shown(const Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    static bool overlap(const Rect& a, const Rect& b) { return !a.intersection(b).empty(); }

    static bool contains(const Rect& outer, const Rect& inner) {
        constexpr float slack = 0.5f;
        return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
               inner.bottom() >= outer.bottom() - slack && inner.top() <= outer.top() + slack;
    }
};

TEST_P(TwinsFieldTest, EveryIslandStandsWholeInTheViewClearOfTheOthersAndOfTheButtons) {
    setScreen(GetParam());
    startAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("twins-war"));
    Vey_TwinsManager& twins = *Vey_TwinsManager::getInstance();
    twins.cs_twins_war_base_info();
    settle();
    showRaidMap(RaidKind::twins);

    std::set<int> bigOnesSeen;
    int looks = 0;
    // Long enough for the felled guardians to go once round past the big ones.
    constexpr int afterTheBigOnes = 140;
    int bigOnesOut = 0;
    for (int second = 0; second < 1200 && (!bigOnesOut || second - bigOnesOut < afterTheBigOnes);
         second += 2) {
        runSeconds(2);
        // The war's opening cartoon, once it has played, brings the map back anew.
        std::vector<Vey_LayerTwinsMain*> maps;
        collect(*scene(), maps);
        if (twins.getIsEnd() || maps.empty()) continue;
        ASSERT_EQ(maps.size(), 1u);
        Vey_LayerTwinsMain& map = *maps.front();
        ++looks;
        const Rect view = part(&map, "m_pNodeMap")->getWorldBounds();
        // The map's own buttons, outside its view: the party's, the chat's, the damage list's and the close.
        std::vector<engine::Tappable*> controls;
        collect(map, controls);
        std::erase_if(controls, [&](const engine::Tappable* control) {
            return control->findAncestor<engine::ScrollView>() || !shown(control) ||
                   !control->hasTapHandler();
        });
        ASSERT_GE(controls.size(), 4u);

        std::vector<Vey_NodeTwinsSmallBoss*> points;
        collect(*part(&map, "m_pNodeMap"), points);
        std::erase_if(points, [](const Node* point) { return !shown(point); });
        for (size_t i = 0; i < points.size(); ++i) {
            const int id = points[i]->pointID();
            const Rect island = islandOf(*points[i]);
            if (id > 4 && bigOnesSeen.insert(id).second && bigOnesSeen.size() == 2) bigOnesOut = second;
            ASSERT_TRUE(contains(view, island)) << "boss " << id << " at " << second << " s";
            for (size_t j = 0; j < i; ++j)
                ASSERT_FALSE(overlap(island, islandOf(*points[j])))
                    << "bosses " << id << " and " << points[j]->pointID() << " at " << second << " s";
            for (const engine::Tappable* control : controls)
                ASSERT_FALSE(overlap(island, control->getWorldBounds()))
                    << "boss " << id << " under " << control->getSelector() << " at " << second << " s";
        }
    }
    EXPECT_GT(looks, 100);
    EXPECT_EQ(bigOnesSeen, (std::set<int>{5, 6}));
}

// The guardians go round close to each other: a panel opened on any of them, at any moment, leaves every
// other island whole in sight.
TEST_P(TwinsFieldTest, AnIslandsPanelOpensClearOfEveryOtherIsland) {
    setScreen(GetParam());
    startAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("twins-war"));
    Vey_TwinsManager::getInstance()->cs_twins_war_base_info();
    settle();
    showRaidMap(RaidKind::twins);

    int opened = 0;
    for (int second = 0; second < 240; second += 3) {
        runSeconds(3);
        std::vector<Vey_LayerTwinsMain*> maps;
        collect(*scene(), maps);
        if (maps.size() != 1) continue;
        std::vector<Vey_NodeTwinsSmallBoss*> points;
        collect(*part(maps.front(), "m_pNodeMap"), points);
        std::erase_if(points, [](const Vey_NodeTwinsSmallBoss* point) {
            return !shown(point) || point->pointID() > 4 || !part(point, "m_pNodeBoss")->isVisible();
        });
        if (points.empty()) continue;
        // A guardian a round, each in turn, tapped on its boss.
        const Vey_NodeTwinsSmallBoss& point = *points[static_cast<size_t>(second / 3) % points.size()];
        tap(part(&point, "m_pSpriteBoss"));
        const Node* panel = part(&point, "m_pButtonGO")->getParent();
        if (!shown(panel)) continue;
        ++opened;
        for (const Vey_NodeTwinsSmallBoss* other : points)
            if (other != &point)
                ASSERT_FALSE(overlap(panel->getWorldBounds(), islandOf(*other)))
                    << "the panel of boss " << point.pointID() << " over boss " << other->pointID() << " at "
                    << second << " s";
    }
    EXPECT_GT(opened, 20);
}

// A tap anywhere on a boss opens its panel: a guardian's top and a king's head, as it bobs, stand above the
// island under them, and were heard only on the island.
TEST_F(TwinsFieldTest, ABossTakesATapAnywhereOnIt) {
    setScreen({640, 960});
    startAs(Profile::veteran);
    ASSERT_TRUE(sandbox_.push("twins-war"));
    Vey_TwinsManager::getInstance()->cs_twins_war_base_info();
    settle();
    showRaidMap(RaidKind::twins);

    // The war's opening cartoon plays over the map first.
    runSeconds(30);
    std::set<int> opened;
    for (int second = 30; second < 900 && opened.size() < 6; second += 3) {
        runSeconds(3);
        std::vector<Vey_LayerTwinsMain*> maps;
        collect(*scene(), maps);
        if (maps.size() != 1) continue;
        std::vector<Vey_NodeTwinsSmallBoss*> points;
        collect(*part(maps.front(), "m_pNodeMap"), points);
        std::erase_if(points, [&](const Vey_NodeTwinsSmallBoss* point) {
            return !shown(point) || !part(point, "m_pNodeBoss")->isVisible() ||
                   opened.contains(point->pointID());
        });
        if (points.empty()) continue;
        Vey_NodeTwinsSmallBoss& point = *points.front();
        const Node* panel = part(&point, "m_pButtonGO")->getParent();
        if (shown(panel)) continue;
        const Rect drawn = part(&point, "m_pSpriteBoss")->getWorldBounds();
        tap(engine::Point{drawn.center().x, drawn.top() - 8});
        runFrames(2);
        ASSERT_TRUE(shown(panel)) << "boss " << point.pointID() << " at " << second << " s";
        opened.insert(point.pointID());
        // Closed again, late enough not to be a double tap, so that the next boss's head is not under it.
        runSeconds(3);
        tap(part(&point, "m_pSpriteBoss"));
        runFrames(2);
        ASSERT_FALSE(shown(panel)) << "boss " << point.pointID();
    }
    EXPECT_EQ(opened, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The shapes of the game's screens: 640x960, the tall ones as 720x1280, and the tablets' as 768x1024.
INSTANTIATE_TEST_SUITE_P(Screens, TwinsFieldTest,
                         testing::Values(engine::Size{640, 960}, engine::Size{640, 1136},
                                         engine::Size{768, 1024}));

}  // namespace
