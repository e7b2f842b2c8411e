// The Twins raid's boss window and box against the replies that drive them.
#include "Game/raids/view/dragon/Vey_NodeDragonDamage.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/raids/view/map/Vey_NodeTwinsSmallBoss.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/raids/view/twins/Vey_LayerTwinsFight.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "tests/raids/RaidTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

class TwinsWindowTest : public RaidTest {
protected:
    static constexpr int32_t now = 100000;
    static constexpr int8_t bossID = 2;

    TwinsWindowTest() {
        setServerTime(now);
        main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        receive(TwinsWarBaseInfoReply{.result = 1,
                                      .endTime = now + 2000,
                                      .bosses = {boss({seat(7), seat(8)})},
                                      .players = {inside(7), inside(8)}});
        receive(TwinsSelfReply{.self = inside(7)});
    }

    static Vey_Twins_P_S seat(int32_t role) { return {role, 1}; }

    static Vey_Twins_Mine boss(std::vector<Vey_Twins_P_S> occupants) {
        Vey_Twins_Mine mine;
        mine.mineID = bossID;
        mine.state = TwinsBossState::alive;
        mine.maxBlood = mine.nowBlood = 3000;
        mine.occupants = std::move(occupants);
        return mine;
    }

    static Vey_Twins_Player inside(int32_t role) {
        Vey_Twins_Player player;
        player.roleID = role;
        player.serverID = 1;
        player.mineID = bossID;
        player.blood = 100;
        return player;
    }

    static Vey_Twins_Player_S out(int32_t role) {
        Vey_Twins_Player_S player = inside(role);
        player.mineID = 0;
        return player;
    }

    /// The aircraft of the window's holders: their tags, and whether each is the player's own.
    static std::vector<std::pair<int, bool>> aircraftIn(const Node& node) {
        std::vector<std::pair<int, bool>> found;
        if (const auto* aircraft = dynamic_cast<const RaidAircraft*>(&node))
            found.emplace_back(aircraft->getTag(), aircraft->isMine());
        for (const Ref<Node>& child : node.getChildren())
            std::ranges::copy(aircraftIn(*child), std::back_inserter(found));
        return found;
    }

    BareMainScene* main = nullptr;
};

// The player's own aircraft stays, tagged as leaving, until the window goes; another's goes at once.
// The boss has 3000 hit points: a damage reads as the other amounts, and its share only from 0 to the whole.
TEST_F(TwinsWindowTest, ADamageOutOfRangeInTheRankingReadsAsTheOtherAmounts) {
    const std::pair<int64_t, std::string> cases[] = {
        {750, "750 (25%)"}, {-1, "0 (—%)"}, {6000, "6000 (—%)"}, {INT64_MAX, "— (—%)"}};
    for (const auto& [damage, shown] : cases) {
        auto* row = show(make<Vey_NodeDragonDamage>(Vey_NodeDragonDamage::other));
        Vey_Twins_Rank_Del rank;
        rank.score = damage;
        row->setData(rank);
        EXPECT_EQ(part<Label>(row, "m_pRes")->getText(), shown);
        row->removeFromParent();
    }
}

TEST_F(TwinsWindowTest, TheOwnAircraftThatLeftTheBossStaysUntilTheWindowGoes) {
    main->replaceSubLayer(make<Vey_LayerTwinsFight>(bossID), true);
    runSeconds(0.1f);
    Node* window = main->getSubLayer();
    using Seen = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(aircraftIn(*window), (Seen{{0, true}, {0, false}}));

    receive(TwinsUpdate{.players = {out(7), out(8)}, .bosses = {boss({})}});
    runFrames(2);
    EXPECT_EQ(aircraftIn(*window), (Seen{{2, true}}));
    EXPECT_FALSE(twins.getMineBy(bossID)->lastLook);

    // Back in the boss before the window went, the leaving aircraft keeps its place and no second one comes.
    receive(TwinsUpdate{.players = {inside(7)}, .bosses = {boss({seat(7)})}});
    runFrames(2);
    EXPECT_EQ(aircraftIn(*window), (Seen{{2, true}}));
    sentIds();
    runSeconds(2.5f);
    EXPECT_EQ(sentIds(), std::vector<MessageId>{twinsRaid.warBaseInfo.id});
}

TEST_F(TwinsWindowTest, TheBoxDoesNotSwellWhenPressed) {
    auto reward = make<Vey_LayerTwinsReward>(Vey_LayerTwinsReward::fromSignUp);
    main->pushLayer(reward, Push::onTop);
    runFrames(2);
    auto* box = part<engine::MenuItem>(reward.get(), "m_pMenuImage0");
    ASSERT_TRUE(box);
    const Point middle = box->getWorldBounds().center();
    const std::vector<engine::Pixel> before = screenshot().pixels;
    touch(engine::TouchPhase::began, middle);
    runFrames(2);
    // Held down, the box is drawn just as before.
    EXPECT_TRUE(screenshot().pixels == before);
    touch(engine::TouchPhase::ended, middle);
}

// A small boss felled while the player looks at it fades out on the map before it goes.
TEST_F(TwinsWindowTest, AFelledSmallBossFadesOutBeforeItGoes) {
    auto point = make<Vey_NodeTwinsSmallBoss>(bossID, Vey_NodeTwinsSmallBoss::small);
    scene()->addChild(point);
    point->setData();
    runSeconds(1);
    Node* figure = part<Node>(point.get(), "m_pNodeBoss");
    ASSERT_TRUE(figure);
    ASSERT_TRUE(figure->isVisible());

    Vey_Twins_Mine felled = boss({});
    felled.state = TwinsBossState::destroyed;
    felled.nowBlood = 0;
    receive(TwinsUpdate{.players = {out(7), out(8)}, .bosses = {felled}});
    point->updateRes();
    runSeconds(0.2f);
    EXPECT_TRUE(figure->isVisible());
    runSeconds(0.5f);
    EXPECT_FALSE(figure->isVisible());

    // Told again that it is gone, it stays gone.
    receive(TwinsUpdate{.bosses = {felled}});
    point->updateRes();
    runFrames(2);
    EXPECT_FALSE(figure->isVisible());
}

// A guardian on its way home stands where the clock puts it, frame by frame and when an update of the
// war redraws it, so that the update does not make it jump.
TEST_F(TwinsWindowTest, AWanderingGuardianStaysWhereItIsWhenTheWarIsUpdated) {
    Vey_Twins_Mine wandering = boss({});
    wandering.moveTarget = 1;
    wandering.pos = {100, 100};
    wandering.startSec = now;
    wandering.speed = 6;
    receive(TwinsWarBaseInfoReply{.result = 1,
                                  .endTime = now + 2000,
                                  .homes = {{1, {400, 100}}},
                                  .bosses = {wandering},
                                  .players = {inside(7)}});
    auto point = make<Vey_NodeTwinsSmallBoss>(bossID, Vey_NodeTwinsSmallBoss::small);
    scene()->addChild(point);
    point->setData();
    runSeconds(7.3f);
    const Point before = point->getPosition();
    EXPECT_GT(before.x, 140);

    receive(TwinsUpdate{.bosses = {wandering}});
    point->updateRes();
    EXPECT_NEAR(point->getPosition().x, before.x, 0.05f);
    EXPECT_FLOAT_EQ(point->getPosition().y, 100);
}

}  // namespace

// As on the map, the party button keeps to the boss's header, off its picture and the seats.
TEST_F(TwinsWindowTest, TheBosssPartyButtonKeepsToTheHeader) {
    main->replaceSubLayer(make<Vey_LayerTwinsFight>(bossID), true);
    runSeconds(0.1f);
    const Node* window = main->getSubLayer();
    const Node* party = part(window, "m_pGroupMenuItem");
    ASSERT_TRUE(party);
    EXPECT_TRUE(party->getWorldBounds().intersection(part(window, "m_pLand")->getWorldBounds()).empty());
}
