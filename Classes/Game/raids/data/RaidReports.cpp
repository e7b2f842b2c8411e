#include "Game/raids/data/RaidReports.h"

void sortKarosReport(std::vector<Vey_Carlos_Rank_Dtl>& rows) {
    std::ranges::stable_sort(rows, std::greater<>{}, [](const Vey_Carlos_Rank_Dtl& row) {
        return std::tuple(row.score, row.kill, row.get, row.level);
    });
}

void sortGalacticaReport(std::vector<Vey_Galactica_Rank_Dtl>& rows) {
    std::ranges::stable_sort(rows, std::greater<>{}, [](const Vey_Galactica_Rank_Dtl& row) {
        return std::tuple(row.score, row.kill, row.level);
    });
}
