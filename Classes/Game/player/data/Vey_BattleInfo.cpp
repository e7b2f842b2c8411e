/*
 * Grades a chapter by counting its dungeons' best scores.
 */
#include "Game/player/data/Vey_BattleInfo.h"

int Vey_BattleInfo::getBattleStar() const {
    if (perfect) return 3;
    // Without this, an empty list with totalDungeon 0 would match 0 == 0 and grade 3.
    if (dungeonInfoList.empty()) return 1;
    const auto scoring = [this](uint8_t score) {
        return std::ranges::count(dungeonInfoList, score, &Vey_DungeonInfo::bestScore);
    };
    if (scoring(Vey_DungeonInfo::topScore) == totalDungeon) return 3;
    // Of 10 dungeons, ten listed with none at 0 give 2; nine listed give 1.
    return std::ssize(dungeonInfoList) - scoring(0) == totalDungeon ? 2 : 1;
}
