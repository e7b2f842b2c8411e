// The way into the raids: the airport's gates, the sign-up's refusals and purchases, the ready room, the
// countdowns, the aircraft panel's rules and the team chat's lines.
#include "Common/net/SocketClient.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pvp/data/GroupMessages.h"
#include "Game/raids/data/AircraftRules.h"
#include "Game/raids/data/RaidReports.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/ReadyRoom.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/chat/RaidChatCells.h"
#include "Game/raids/view/plane/Vey_LayerPlaneUpdate.h"
#include "Game/raids/view/ready/RaidReadyDialog.h"
#include "Game/raids/view/sign/BossRaidSignWindow.h"
#include "Game/raids/view/sign/CampRaidSignWindow.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/Label.h"
#include "engine/render/Font.h"
#include "tests/raids/RaidTest.h"

#include <fmt/format.h>
#include <functional>
#include <ranges>

namespace {

TEST(RaidRulesTest, TheReadyCountdownShowsTheSecondsWithinTheMinute) {
    for (const auto [left, shown] : {std::pair{25.0, 25},
                                     {75.0, 15},
                                     {3600.0, 0},
                                     {3661.0, 1},
                                     {0.0, 0},
                                     {30.0, 30},
                                     {30.4, 30},
                                     {29.6, 30},
                                     {0.4, 0}}) {
        EXPECT_EQ(readyCountdownShown(left), shown) << left;
    }
}

TEST(RaidRulesTest, TheCampRoomsPutThePlayersCampInTheSecondHalf) {
    const auto member = [](uint32_t id, int8_t camp) {
        return Vey_MatchGroupMemberData{.roleID = id, .campID = camp};
    };
    const std::vector<Vey_MatchGroupMemberData> room{member(1, 1), member(7, 2), member(2, 1), member(8, 2)};
    EXPECT_EQ(readySlots(room, 7, 20, true), (std::vector<std::optional<size_t>>{0, 10, 1, 11}));
    EXPECT_EQ(readySlots(room, 1, 20, true), (std::vector<std::optional<size_t>>{10, 0, 11, 1}));
    // A player who is not in the room counts as camp 0; a room without camps fills in order.
    EXPECT_EQ(readySlots(room, 99, 20, true), (std::vector<std::optional<size_t>>{0, 1, 2, 3}));
    EXPECT_EQ(readySlots(room, 7, 3, false), (std::vector<std::optional<size_t>>{0, 1, 2, std::nullopt}));
    // A half that is full shows no more, rather than reaching into the other half.
    EXPECT_EQ(readySlots(room, 7, 2, true),
              (std::vector<std::optional<size_t>>{0, 1, std::nullopt, std::nullopt}));
}

TEST(RaidRulesTest, OnlyAnAircraftThatThePlayerMayFlyAndDoesNotFlyYetIsSent) {
    // Level 3, special aircraft 6 switched on (offset 3), flying the level's own aircraft (offset 0).
    EXPECT_EQ(aircraftPickToSend(3, 3, 3, 0), std::nullopt);
    EXPECT_EQ(aircraftPickToSend(6, 3, 3, 0), 6);
    EXPECT_EQ(aircraftPickToSend(3, 3, 3, 3), 3);
    EXPECT_EQ(aircraftPickToSend(4, 3, 3, 0), std::nullopt);
    EXPECT_EQ(aircraftPickToSend(2, 3, 3, 0), std::nullopt);
}

TEST(RaidRulesTest, TheRowOfAircraftSpreadsOverThePanelOnAWideScreenAndScrollsWhenTooLong) {
    // Seven icons of 74: on a wide panel each takes its seventh, where they used to keep 1.1 widths apart in
    // the middle; on a narrow one they close up to the panel; past that they stand 1.1 widths apart.
    EXPECT_FLOAT_EQ(aircraftRowPitch(688, 7, 74), 688.f / 7);
    EXPECT_FLOAT_EQ(aircraftRowPitch(560, 7, 74), 80);
    EXPECT_FLOAT_EQ(aircraftRowPitch(500, 7, 74), 74 * 1.1f);
    EXPECT_FLOAT_EQ(aircraftRowPitch(500, 0, 74), 74 * 1.1f);
}

TEST(RaidRulesTest, TheRowOfAircraftTurnsByAFifthOnTheMoveAndByHalfAtRest) {
    constexpr float page = 200;
    EXPECT_EQ(aircraftPageAfterRelease(-0.3f * page, page, 0, 12, 5), 1);
    EXPECT_EQ(aircraftPageAfterRelease(-0.3f * page, page, 0, 0.4f, 5), 0);
    EXPECT_EQ(aircraftPageAfterRelease(-0.6f * page, page, 0, 0, 5), 1);
    EXPECT_EQ(aircraftPageAfterRelease(-1.7f * page, page, 2, -9, 5), 1);
    EXPECT_EQ(aircraftPageAfterRelease(0.5f * page, page, 0, -9, 5), 0);
    EXPECT_EQ(aircraftPageAfterRelease(-4.4f * page, page, 4, 9, 5), 4);
    EXPECT_EQ(aircraftNameStar(3), 4);
    EXPECT_EQ(aircraftNameStar(6), 7);
    EXPECT_EQ(aircraftNameStar(9), 7);
    EXPECT_TRUE(canSwitchOnSpecial(1000, 1000));
    EXPECT_FALSE(canSwitchOnSpecial(1001, 1000));
}

TEST(RaidRulesTest, TheStageEffectFollowsTheFlags) {
    EXPECT_EQ(raidStageEffect(true, false, true), "ccbfiles/efc_magewar_applying.ccbi");
    EXPECT_EQ(raidStageEffect(false, true, true), "ccbfiles/efc_magewar_preparing.ccbi");
    EXPECT_EQ(raidStageEffect(false, true, false), "ccbfiles/efc_magewar_waring.ccbi");
    EXPECT_EQ(raidStageEffect(false, false, true), "");
}

TEST(RaidRulesTest, ReportsRankByScoreThenKillsThenWhatWasGatheredOrTheLevel) {
    std::vector<Vey_Carlos_Rank_Dtl> karos(3);
    karos[0].name = "甲", karos[0].score = 5, karos[0].kill = 2, karos[0].get = 1, karos[0].level = 90;
    karos[1].name = "乙", karos[1].score = 5, karos[1].kill = 2, karos[1].get = 9, karos[1].level = 10;
    karos[2].name = "丙", karos[2].score = 7;
    sortKarosReport(karos);
    EXPECT_EQ(karos[0].name + karos[1].name + karos[2].name, "丙乙甲");

    std::vector<Vey_Galactica_Rank_Dtl> galactica(2);
    galactica[0].name = "甲", galactica[0].score = 5, galactica[0].level = 10;
    galactica[1].name = "乙", galactica[1].score = 5, galactica[1].level = 90;
    sortGalacticaReport(galactica);
    EXPECT_EQ(galactica[0].name, "乙");
}

class RaidWayInTest : public RaidTest {
protected:
    void logIn(uint16_t level) {
        RoleInfoReply role;
        role.uid = 7;
        role.level = level;
        role.gold = 100;
        receive(role);
        sentIds();
    }
};

// The server gives a room 30 seconds; the player's clock has run part of its second when the room comes.
TEST_F(RaidWayInTest, TheReadyCountdownBeginsAtTheRoomsSecondsAndNeverAbove) {
    logIn(80);
    addToScene(Tag::mainScene);
    for (const auto [intoSecond, endsAfter, shown] :
         {std::tuple{0.0f, 30, "30"}, {0.6f, 31, "30"}, {0.4f, 30, "30"}}) {
        setServerTime(5000);
        runSeconds(intoSecond);
        receiveHex(21002,
                   fmt::format("10000005 0001 00000050 00000000 00 00 01 00 {:08x}", 5000 + endsAfter));
        runFrame();
        const auto* dialog = scene()->getChildByTag<RaidReadyDialog>(Tag::firstReadyDialog + 1);
        ASSERT_TRUE(dialog) << shown;
        EXPECT_EQ(part<engine::Label>(dialog, "m_pTime")->getText(), fmt::format("准备倒计时:  {}秒", shown))
            << endsAfter - intoSecond << " s left";
    }
}

TEST_F(RaidWayInTest, AWarOfTheLoginHasNoCartoonAndOneThatStartsHasItOnce) {
    const std::string atWar = "01 00000000 0000 0000 0000 00000000 0000 0000";
    logIn(80);
    // Found running while the game loads: no main scene, so no cartoon, and none later for this war.
    receiveHex(14866, atWar);
    EXPECT_TRUE(dragon.getIsInWar() && dragon.getIsHasShow());
    addToScene(Tag::mainScene);
    receiveHex(14866, atWar);
    runSeconds(1);
    EXPECT_EQ(countOf<Vey_LayerDragonOpen>(*scene()), 0u);

    // The next war starts while the player is in town: its cartoon plays half a second later, once.
    receiveHex(14888, "00");
    receiveHex(14866, atWar);
    runSeconds(0.4f);
    EXPECT_EQ(countOf<Vey_LayerDragonOpen>(*scene()), 0u);
    runSeconds(0.2f);
    receiveHex(14866, atWar);
    runSeconds(1);
    EXPECT_EQ(countOf<Vey_LayerDragonOpen>(*scene()), 1u);
}

TEST_F(RaidWayInTest, APriceThatTheListLacksBuysNothing) {
    logIn(80);
    receiveHex(14808, "0003 0002 0003 0001 0002 00000014 00000028 00001388");
    EXPECT_FALSE(karos.canBuyNext());
    receiveHex(14808, "0003 0001 0003 0001 0002 00000014 00000028 00001388");
    EXPECT_TRUE(karos.canBuyNext());
    EXPECT_EQ(karos.getBuyNeedGold(), 40);
}

TEST_F(RaidWayInTest, BelowTheLowestLevelNoDifficultyIsChosenAndTheJoinIsRefused) {
    logIn(30);
    receiveHex(14864, "0003 00000014 00000005 00 0001 00 0000 0000 0000");
    auto window = make<Vey_LayerDragonSign>();
    show(window);
    EXPECT_EQ(dragon.getSelectType(), -1);
    window->onJoinClick();
    EXPECT_EQ(toastText(), "您的等级不够挑战这个难度");
    EXPECT_TRUE(sentIds().empty());
    window->onLevelClicked(0);
    window->onJoinClick();
    EXPECT_EQ(toastText(), "您的等级不够挑战这个难度");
    EXPECT_TRUE(sentIds().empty());
}

// The Dragon window keeps the player's choice over a change of the party or the queue; the Twins window
// takes the highest open difficulty again.
TEST_F(RaidWayInTest, APartyOrQueueChangeKeepsTheDragonDifficultyAndResetsTheTwinsOne) {
    logIn(120);
    auto dragonSign = make<Vey_LayerDragonSign>();
    show(dragonSign);
    EXPECT_EQ(dragon.getSelectType(), 2);
    dragonSign->onLevelClicked(0);
    receive(GeneralTeamLeaveTeamResult{});
    receiveHex(14882, "00");
    EXPECT_EQ(dragon.getSelectType(), 0);

    auto twinsSign = make<Vey_LayerTwinsSign>();
    show(twinsSign);
    twinsSign->onLevelClicked(0);
    ASSERT_GT(twins.getCanChooseItem(), 0);
    receive(GeneralTeamLeaveTeamResult{});
    EXPECT_EQ(twins.getSelectType(), twins.getCanChooseItem());
}

// A leave-queue answer that the player was not queued keeps the Twins choice, which leaving resets.
TEST_F(RaidWayInTest, TheTwinsChoiceStaysWhenTheQueueWasNotJoined) {
    logIn(120);
    auto twinsSign = make<Vey_LayerTwinsSign>();
    show(twinsSign);
    twinsSign->onLevelClicked(0);
    receiveHex(15417, "01");
    EXPECT_EQ(toastText(), getText("20000433"));
    EXPECT_EQ(twins.getSelectType(), 0);
    receiveHex(15417, "00");
    EXPECT_EQ(twins.getSelectType(), twins.getCanChooseItem());
}

// A difficulty above the player's level says at which level it opens, and the choice stays.
TEST_F(RaidWayInTest, ALockedDifficultySaysWhatOpensIt) {
    logIn(80);
    auto window = make<Vey_LayerDragonSign>();
    show(window);
    const int chosen = dragon.getSelectType();
    window->onLevelClicked(2);
    EXPECT_EQ(toastText(), "训练师，英雄难度110级开放");
    EXPECT_EQ(dragon.getSelectType(), chosen);
}

// The panel takes the upgrade's reply through the manager: a refusal closes the wait box and tells why, and
// the top level rises no further.
TEST_F(RaidWayInTest, TheAircraftPanelsUpgradeClosesItsWaitBoxWhateverTheAnswer) {
    logIn(80);
    karos.setPlaneLevel(4);
    auto panel = make<Vey_LayerPlaneUpdate>();
    show(panel);
    panel->onLevelUpClick();
    EXPECT_TRUE(isWaiting());
    receiveHex(14804, "02");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(toastText(), getText("20000395"));
    EXPECT_EQ(karos.getPlaneLevel(), 4);

    panel->onLevelUpClick();
    receiveHex(14804, "00");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(std::tuple(karos.getPlaneLevel(), dragon.getPlaneLevel()), std::tuple(5, 5));
    receiveHex(14804, "00");
    EXPECT_EQ(karos.getPlaneLevel(), 5);
}

// A raid's fight or box that gives alloy while the panel is open shows in its count at once.
TEST_F(RaidWayInTest, TheAircraftPanelCountsTheMaterialsThatArriveWhileItIsOpen) {
    constexpr uint16_t alloy = 22501;
    logIn(80);
    karos.setPlaneLevel(4);
    BagItemRecord stack;
    stack.itemUID = 7;
    stack.itemID = alloy;
    stack.itemNumber = 30;
    ItemManager::getInstance();
    receive(ItemNew{{stack}});
    auto panel = make<Vey_LayerPlaneUpdate>();
    show(panel);
    EXPECT_THAT(textIn(panel.get()), testing::HasSubstr("30/40"));
    receive(ItemUpdate{{{7, 32}}});
    runFrame();
    EXPECT_THAT(textIn(panel.get()), testing::HasSubstr("32/40"));
    // Mid-upgrade the old level's materials stay as they were until the next level shows.
    panel->onLevelUpClick();
    receiveHex(14804, "00");
    receive(ItemUpdate{{{7, 2}}});
    runFrame();
    EXPECT_THAT(textIn(panel.get()), testing::HasSubstr("32/40"));
}

/// How high one line of a label is drawn, in points of the screen.
float drawnLineHeight(const Label& label) {
    float scale = 1;
    for (const Node* node = &label; node; node = node->getParent()) scale *= node->getScaleY();
    const float lines = std::max(
        1.f, std::round(label.getContentSize().height / engine::Font::lineHeight(label.getFontSize())));
    return label.getContentSize().height / lines * scale;
}

/// The shown labels that tell a have/need, and the one of the layout's name.
void collectLabels(const Node& node, std::vector<const Label*>& counts, const Label*& named) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (label->getText().find('/') != std::string::npos) counts.push_back(label);
        if (label->getLayoutName() == "m_pDes1") named = label;
    }
    for (const Ref<Node>& child : node.getChildren()) collectLabels(*child, counts, named);
}

// Each material's have/need, the coins' "8800万/150000" too, is drawn no smaller than the panel's own
// descriptions, where the cells' icons were shrunk so far that the coins' count was hard to read.
TEST_F(RaidWayInTest, TheAircraftPanelsHaveAndNeedAreAsLegibleAsItsDescriptions) {
    RoleInfoReply role;
    role.uid = 7;
    role.level = 80;
    role.coin = 88'000'000;
    receive(role);
    karos.setPlaneLevel(3);
    auto panel = make<Vey_LayerPlaneUpdate>();
    show(panel);
    runFrame();
    std::vector<const Label*> counts;
    const Label* description = nullptr;
    collectLabels(*panel, counts, description);
    ASSERT_EQ(counts.size(), 3u) << textIn(panel.get());
    EXPECT_EQ(counts.back()->getText(), "8800万/150000");
    ASSERT_TRUE(description);
    for (const Label* count : counts) {
        EXPECT_GE(drawnLineHeight(*count), drawnLineHeight(*description)) << count->getText();
    }
}

// After an upgrade the level left behind is locked again in the row, as the panel shows it when opened anew.
TEST_F(RaidWayInTest, TheAircraftRowLocksTheLevelThatAnUpgradeLeaves) {
    logIn(80);
    karos.setPlaneLevel(3);
    auto panel = make<Vey_LayerPlaneUpdate>();
    show(panel);
    const auto locked = [&panel](int id) {
        std::function<const Node*(const Node*)> icon = [&icon, id](const Node* node) -> const Node* {
            if (dynamic_cast<const Vey_NodeAirPlaneIcon*>(node) && node->getTag() == id) return node;
            for (const Node* child : node->getChildren())
                if (const Node* found = icon(child)) return found;
            return nullptr;
        };
        const Node* found = icon(panel.get());
        return found ? part(found, "m_pLock")->isVisible() : false;
    };
    ASSERT_EQ(std::tuple(locked(2), locked(3), locked(4)), std::tuple(true, false, true));
    panel->onLevelUpClick();
    receiveHex(14804, "00");
    runSeconds(3);
    EXPECT_EQ(std::tuple(locked(2), locked(3), locked(4)), std::tuple(true, true, false));
}

// A wider screen widens the aircraft panel of the sign-up windows with them: its row of aircraft takes the
// room that the screen adds, and stays inside the window on the narrow screen.
TEST_F(RaidWayInTest, TheAircraftPanelTakesTheWindowsWidth) {
    for (const engine::Size screen : {engine::Size{640, 960}, engine::Size{768, 1024}}) {
        setScreen(screen);
        logIn(80);
        auto window = make<Vey_LayerKarosSign>();
        show(window);
        const engine::Rect row = part(window.get(), "m_pNodeOtherCard")->getWorldBounds();
        EXPECT_GE(row.size.width, screen.width - 130) << screen.width;
        EXPECT_GE(row.left(), 0) << screen.width;
        EXPECT_LE(row.right(), screen.width) << screen.width;
        // The icons stand in the middle of the row where it holds them all, and start at its left where not.
        float left = screen.width, right = 0;
        const std::function<void(const Node*)> measure = [&](const Node* node) {
            if (dynamic_cast<const Vey_NodeAirPlaneIcon*>(node)) {
                const engine::Rect bounds = node->getWorldBounds();
                left = std::min(left, bounds.left());
                right = std::max(right, bounds.right());
            }
            for (const Node* child : node->getChildren()) measure(child);
        };
        measure(part(window.get(), "m_pNodeOtherCard"));
        ASSERT_LT(left, right) << screen.width;
        if (right - left < row.size.width) {
            EXPECT_NEAR((left + right) / 2, row.left() + row.size.width / 2, 2) << screen.width;
        } else {
            EXPECT_NEAR(left, row.left(), 20) << screen.width;
        }
        window->removeFromParent();
    }
}

TEST_F(RaidWayInTest, ASeasonThatStaysOverAsksForTheNextOnlyOnce) {
    logIn(80);
    setServerTime(1000);
    receiveHex(14853, "01 000003ea");
    show(make<Vey_LayerKarosSign>());
    runSeconds(4);
    EXPECT_EQ(sentIds(), std::vector<MessageId>{14852});
    // The answer names an end that has passed already: the window waits, and asks no more.
    receiveHex(14853, "01 000003e8");
    runSeconds(10);
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(RaidWayInTest, TheReadyDialogOutlivesItsRoom) {
    logIn(80);
    addToScene(Tag::mainScene);
    receiveHex(21002, "10000005 0002 00000007 00000000 00 00 01 00 00000008 00000000 00 00 02 00 7fffffff");
    ASSERT_TRUE(scene()->getChildByTag(Tag::firstReadyDialog + 1));
    receiveHex(21006, "10000005 0002 00000007 00000008");
    receiveHex(21002, "10000006 0001 00000009 00000000 00 00 01 00 7fffffff");
    runSeconds(0.1f);
    auto* dialog = scene()->getChildByTag<RaidReadyDialog>(Tag::firstReadyDialog + 1);
    ASSERT_TRUE(dialog);
    runSeconds(3);
    EXPECT_TRUE(scene()->getChildByTag(Tag::firstReadyDialog + 1));
}

TEST_F(RaidWayInTest, TheCountdownEndsAtItsFirstTickOnceOnItsMap) {
    logIn(80);
    receiveHex(14866, "00 00001000 0000 0000 0000 00000000 0000 0000");
    setServerTime(0x1000 - 2400);
    Node* map = show(make<Node>());
    auto count = make<Vey_LayerDragonTimeCount>();
    map->addChild(count);
    runSeconds(0.1f);
    EXPECT_FALSE(count->getParent());
    ASSERT_EQ(map->getChildren().size(), 1u);
    EXPECT_TRUE(dynamic_cast<Vey_LayerDragonBegin*>(map->getChildren().front().get()));
}

TEST_F(RaidWayInTest, PlayersTextShowsAsTypedAndAMissingPatternShowsNothing) {
    const std::string line = raidTalkText({.roleID = 9, .name = "<夜猫>{子}", .data = "%s{b}"}, "");
    EXPECT_NE(line.find(escapeMarkup("<夜猫>{子}")), std::string::npos);
    EXPECT_EQ(raidTalkText({.roleID = 0, .name = "青岚", .data = "9999"}, "矿点"), "");
    EXPECT_EQ(raidTalkText({.roleID = 0, .name = "青岚", .data = "20x1"}, "矿点"), "");
    EXPECT_NE(raidTalkText({.roleID = 0, .name = "青岚", .data = "2001"}, "晶石矿").find("晶石矿"),
              std::string::npos);
}

// The longest line that may be sent, 150 bytes, under a long name shows whole in its cell, in both families.
TEST_F(RaidWayInTest, TheLongestLineFitsItsCell) {
    std::string words;
    for (int count = 0; count < 50; ++count) words += "岩";
    const std::string text = raidTalkText({.roleID = 9, .name = "长街夜雨行路人", .data = words}, "");
    const Ref<RaidChatLine> cells[] = {make<Vey_NodeDragonChat>(), make<Vey_NodeKarosChat>()};
    for (const Ref<RaidChatLine>& cell : cells) {
        auto box = RichBox::create();
        box->setText(text, {cell->getSize().width, 0});
        EXPECT_LE(box->getContentSize().height, cell->getSize().height);
    }
}

// On a wide screen a line runs as wide as the chat's list, from the same left margin; a list narrower than
// the layout leaves the line as laid out.
TEST_F(RaidWayInTest, ALineIsAsWideAsItsList) {
    for (const float width : {720.f, 300.f}) {
        auto cell = make<Vey_NodeKarosChat>();
        const Size laidOut = cell->getContentSize();
        const Size text = cell->getSize();
        const float left = cell->getChildren().front()->getChildren().front()->getBounds().left();
        cell->fitWidth(width);
        const float wider = std::max(0.f, width - laidOut.width);
        EXPECT_EQ(cell->getContentSize().width, laidOut.width + wider) << width;
        EXPECT_EQ(cell->getSize().width, text.width + wider) << width;
        cell->setData({.roleID = 9, .name = "南枝", .data = "收到"});
        EXPECT_NEAR(cell->getChildren().front()->getChildren().front()->getBounds().left(), left, 0.01)
            << width;
    }
}

}  // namespace

namespace {

/// A Karos room of twenty: the player (role 7) first in his camp, then 100..118.
std::string karosRoomOfTwenty() {
    std::string fields = "00000009 0014";
    for (uint32_t role : std::views::iota(99u, 119u)) {
        const int camp = role < 109 ? 1 : 2;
        fields += fmt::format(" {:08x} 00000000 {:02x} 00 01 00", role == 99 ? 7 : role, camp);
    }
    return fields + " 7fffffff";
}

}  // namespace

// The members of a big room get ready all at once, and the player among the first: each message reaches
// the heads in a frame of its own, not one frame a head, so the dialog shows them as they come.
TEST_F(RaidWayInTest, TheReadyRoomShowsEachMemberReadyAsTheMessagesCome) {
    logIn(80);
    addToScene(Tag::mainScene);
    receiveHex(21002, karosRoomOfTwenty());
    runSeconds(0.1f);
    ASSERT_NE(shownText().find("等待"), std::string::npos);
    SocketClient& client = *SocketClient::getInstance();
    const auto queue = [&](uint32_t role) {
        client.receive({21003, bytesOf(fmt::format("00000009 {:08x}", role))});
    };
    queue(100), queue(101), queue(7);
    for (uint32_t role : std::views::iota(102u, 119u)) queue(role);
    // Two frames a message, and one to redraw.
    for (int frame = 0; frame < 2 * 20 + 1; ++frame) runFrame();
    EXPECT_EQ(shownText().find("等待"), std::string::npos) << shownText();
    EXPECT_FALSE(part(scene(), "m_pReadyButton")->isVisible());
}

// Every sign-up keeps the party button in its top band, where it floated over the aircraft panel's frame.
TEST_F(RaidWayInTest, TheSignUpsKeepThePartyButtonOffTheAircraftPanel) {
    const std::vector<std::pair<std::string_view, std::function<Ref<Node>()>>> windows{
        {"卡洛斯", [] { return make<Vey_LayerKarosSign>(); }},
        {"巨龙遗迹", [] { return make<Vey_LayerDragonSign>(); }},
        {"双子", [] { return make<Vey_LayerTwinsSign>(); }},
        {"卡拉狄加", [] { return make<Vey_LayerGalacticaSign>(); }},
    };
    for (const engine::Size screen :
         {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        setScreen(screen);
        logIn(80);
        for (const auto& [name, makeWindow] : windows) {
            Ref<Node> window = makeWindow();
            show(window);
            const Node* party = part(window.get(), "m_pGroupMenuItem");
            ASSERT_TRUE(party) << name;
            const engine::Rect button = party->getWorldBounds();
            EXPECT_TRUE(button.intersection(part(window.get(), "m_pNodeUpdate")->getWorldBounds()).empty())
                << name << " at " << screen.width;
            EXPECT_GE(button.left(), 0) << name << " at " << screen.width;
            window->removeFromParent();
        }
    }
}
