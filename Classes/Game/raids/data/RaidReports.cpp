/*
 * Orders the rows of a war's report in place, and turns one recorded fight into a coloured line
 * told from one player's side.
 */
#include "Game/raids/data/RaidReports.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"

void sortKarosReport(std::vector<Vey_Carlos_Rank_Dtl>& rows) {
    // Tuples compare field by field, so a later field counts only when the earlier ones are equal;
    // rows equal in all four keep their incoming order.
    std::ranges::stable_sort(rows, std::greater<>{}, [](const Vey_Carlos_Rank_Dtl& row) {
        return std::tuple(row.score, row.kill, row.get, row.level);
    });
}

void sortGalacticaReport(std::vector<Vey_Galactica_Rank_Dtl>& rows) {
    std::ranges::stable_sort(rows, std::greater<>{}, [](const Vey_Galactica_Rank_Dtl& row) {
        return std::tuple(row.score, row.kill, row.level);
    });
}

RaidFightLine describeRaidFight(const Vey_Carlos_Replay_Dtl& fight, std::string_view lookedAtName) {
    constexpr Color won{0, 250, 124};
    constexpr Color lost{231, 27, 14};
    const std::string& attacker = fight.attackName;
    const std::string& defender = fight.defName;
    // The name alone decides the side: anyone but the attacker is told as the defender, for whom a
    // failed attack is a win.
    if (attacker == lookedAtName) {
        return fight.isAttackWin ? RaidFightLine{format(getText("20000404"), attacker, defender), won}
                                 : RaidFightLine{format(getText("20000405"), attacker, defender), lost};
    }
    return fight.isAttackWin ? RaidFightLine{format(getText("20000406"), defender, attacker, attacker), lost}
                             : RaidFightLine{format(getText("20000407"), defender, attacker), won};
}
