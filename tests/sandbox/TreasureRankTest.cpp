// The treasure hunt's and the turn table's pages and their top lists tell one place: explores and spins that
// raise the value send the ranking that they change, so the page's place is the one that the list gives.
#include <set>

#include "Game/events/data/LuckyRollMessages.h"
#include "Game/events/data/TreaHouseMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct TreasureRank : SandboxTest, MessageListener {};

/// Two draws, each with the ranking that it changed: the page's value is the ranking's, the player stands in
/// the top list at the place that the ranking gives him, and a higher value never lowers that place.
void expectOnePlace(const std::vector<TreasureRanking>& rankings, const std::vector<uint32_t>& marks) {
    ASSERT_EQ(marks.size(), 2U);
    ASSERT_EQ(rankings.size(), 2U);
    EXPECT_LT(marks[0], marks[1]);
    for (size_t index = 0; index < marks.size(); ++index) {
        const TreasureRanking& ranking = rankings[index];
        EXPECT_EQ(ranking.self.mark, marks[index]);
        const auto self = std::ranges::find(ranking.top, ranking.self.name, &p_treaHouse_ranker::name);
        ASSERT_NE(self, ranking.top.end());
        EXPECT_EQ(self->rank, ranking.self.rank);
    }
    EXPECT_LE(rankings[1].self.rank, rankings[0].self.rank);
}

TEST_F(TreasureRank, ExploresSendTheRankingThatTheyChange) {
    connectAs(Profile::veteran);
    std::vector<TreasureRanking> rankings;
    std::vector<uint32_t> marks;
    listen<TreaHouseRankInfoReply>([&](const TreasureRanking& reply) { rankings.push_back(reply); });
    listen<TreaHouseExploreOneResult>([&](const TreaHouseExploreOneResult& reply) {
        marks.push_back(reply.mark);
        EXPECT_EQ(rankings.size(), marks.size()) << "the ranking comes before the explore";
    });
    listen<TreaHouseExploreTenResult>([&](const TreaHouseExploreTenResult& reply) {
        marks.push_back(reply.mark);
        EXPECT_EQ(rankings.size(), marks.size()) << "the ranking comes before the explores";
    });
    send(TreaHouseExploreOne{});
    settle();
    send(TreaHouseExploreTen{});
    settle();
    expectOnePlace(rankings, marks);
}

TEST_F(TreasureRank, SpinsSendTheRankingThatTheyChange) {
    connectAs(Profile::veteran);
    std::vector<TreasureRanking> rankings;
    std::vector<uint32_t> marks;
    listen<LuckyRollRankInfoReply>([&](const TreasureRanking& reply) { rankings.push_back(reply); });
    const auto spun = [&](const LuckyRollSpins& reply) {
        marks.push_back(reply.mark);
        EXPECT_EQ(rankings.size(), marks.size()) << "the ranking comes before the spins";
    };
    listen<LuckyRollExploreOneResult>(spun);
    listen<LuckyRollExploreTenResult>(spun);
    send(LuckyRollExploreOne{});
    settle();
    send(LuckyRollExploreTen{});
    settle();
    expectOnePlace(rankings, marks);
}

// The player takes a place from no one: those below him move down, each with his own value, and only the last
// of the twenty drops off.
TEST_F(TreasureRank, ThePlayerPushesTheTownDownAPlace) {
    connectAs(Profile::veteran);
    std::vector<TreasureRanking> rankings;
    listen<LuckyRollRankInfoReply>([&](const TreasureRanking& reply) { rankings.push_back(reply); });
    send(LuckyRollGetRankInfo{});
    settle();
    ASSERT_EQ(rankings.size(), 1U);
    const TreasureRanking& ranking = rankings.front();
    ASSERT_GT(ranking.self.rank, 1);
    ASSERT_EQ(ranking.top.size(), 20U);
    const p_treaHouse_ranker& above = ranking.top[ranking.self.rank - 2];
    const p_treaHouse_ranker& below = ranking.top[ranking.self.rank];
    EXPECT_EQ(below.rank, ranking.self.rank + 1);
    EXPECT_LT(below.mark, ranking.self.mark);
    EXPECT_GT(above.mark, ranking.self.mark);
    std::set<std::string> names;
    for (const p_treaHouse_ranker& entry : ranking.top) names.insert(entry.name);
    EXPECT_EQ(names.size(), 20U);
    // The one who held the player's place stands just below him.
    EXPECT_EQ(below.name, sandbox::townsperson(ranking.self.rank).name);
}

}  // namespace
