/*
 * Logs in as a newcomer and as a veteran, asks for the arena, stone war and 3v3 match data, and
 * checks what the replies leave in the managers and the match entrance.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "tests/support/game/SandboxTest.h"

namespace {

class PvpSandboxTest : public SandboxTest, public testing::WithParamInterface<sandbox::Profile> {};

TEST_P(PvpSandboxTest, AnswersWhatALoginAsks) {
    connectAs(GetParam());
    auto* arena = Zan_DataPVPManager::getInstance();
    auto* war = Vey_StoneWarData::getInstance();
    auto* match = findEntrance<Vey_3v3MatchInterface>();
    arena->cs_pvp_get_list();
    arena->cs_pvp_get_free_fight_level();
    war->cs_stone_info();
    match->onLoadingScene();
    // The checks below read stored replies, so this has to stand between them and the requests.
    settle();
    EXPECT_TRUE(std::ranges::any_of(arena->getRankList(), &Zan_DataPVPRank::canFight));
    EXPECT_GT(arena->getFreeFightNeedLv(), 0u);
    EXPECT_GT(war->getRestAttackTimes(), 0);
    // Checked both ways: the veteran must own stones and the newcomer must own none.
    EXPECT_EQ(war->queryStoneNum() > 0, GetParam() == Profile::veteran);
    EXPECT_TRUE(match->isOpen());

    match->cs_team_pk_info();
    settle();
    EXPECT_EQ(match->getSelfTeam().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(, PvpSandboxTest,
                         testing::Values(sandbox::Profile::newcomer, sandbox::Profile::veteran));

}  // namespace
