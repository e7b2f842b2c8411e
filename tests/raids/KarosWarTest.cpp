// The Karos war's windows: the map, its mines, the rob window, and the player report that the camp raids
// share.
#include "Common/text/Zan_TextMgr.h"
#include "Game/raids/data/RaidReports.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "engine/nodes/Label.h"
#include "tests/raids/RaidTest.h"

namespace {

template <class Kind>
size_t countOf(const Node& node) {
    size_t found = dynamic_cast<const Kind*>(&node) != nullptr;
    for (const Ref<Node>& child : node.getChildren()) found += countOf<Kind>(*child);
    return found;
}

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

TEST_F(KarosReportTest, TellsAFightFromTheSideOfThePlayerLookedAt) {
    constexpr Color green{0, 250, 124};
    constexpr Color red{231, 27, 14};
    struct Case {
        bool attackerWon;
        std::string_view lookedAt;
        std::string_view textID;
        Color colour;
        std::vector<std::string_view> order;
    };
    const Case cases[] = {
        {true, "青岚", "20000404", green, {"青岚", "赤羽"}},
        {false, "青岚", "20000405", red, {"青岚", "赤羽"}},
        {true, "赤羽", "20000406", red, {"赤羽", "青岚", "青岚"}},
        {false, "赤羽", "20000407", green, {"赤羽", "青岚"}},
    };
    for (const Case& c : cases) {
        const RaidFightLine line = describeRaidFight({c.attackerWon, 9, "青岚", "赤羽"}, c.lookedAt);
        std::string expected = getText(c.textID);
        for (std::string_view name : c.order) expected.replace(expected.find("%s"), 2, name);
        EXPECT_EQ(line.text, expected) << c.textID;
        EXPECT_EQ(line.colour, c.colour) << c.textID;
    }
}

TEST_F(KarosReportTest, ShowsSixMonstersAndEveryFightWhoseReplayCanBeAsked) {
    auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
    show(report);
    const std::vector<Vey_Carlos_Fairy> monsters(7, {1001, 100, 0, 12});
    report->setGerArrayAddReport(monsters, {{true, 0x55, "青岚", "赤羽"}, {false, 0x56, "赤羽", "青岚"}});
    runSeconds(0.1f);
    EXPECT_EQ(countOf<Vey_NodeKarosGer>(*report), 6u);
    const std::string shown = textIn(report.get());
    EXPECT_NE(shown.find(describeRaidFight({true, 0x55, "青岚", "赤羽"}, "青岚").text), std::string::npos);
    EXPECT_NE(shown.find(describeRaidFight({false, 0x56, "赤羽", "青岚"}, "青岚").text), std::string::npos);

    tapButton("回放");
    EXPECT_EQ(sentHex(), "39ef 0000000000000055");
    receiveHex(14832, "02");
    EXPECT_EQ(toastText(), getText("30000041"));
}

TEST_F(KarosReportTest, APlayerWhoHasGoneLeavesTheReportEmpty) {
    karos.setLastLookKey(raidPlayerKey(99, 1));
    auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
    show(report);
    report->setGerArrayAddReport({{1001, 100, 50, 0}}, {{true, 1, "甲", "乙"}});
    EXPECT_EQ(countOf<Vey_NodeKarosGer>(*report), 0u);
}

}  // namespace
