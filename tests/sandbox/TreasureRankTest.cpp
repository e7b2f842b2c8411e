// The treasure hunt's page and its top list tell one place: explores that raise the explore value send
// the ranking that they change, so the page's place is the one that the list gives.
#include "Game/events/data/TreaHouseMessages.h"
#include "tests/support/game/SandboxTest.h"

namespace {

struct TreasureRank : SandboxTest, MessageListener {};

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

}  // namespace
