/*
 * Turns finals data into a row count, a cell size and a factory that builds the cell for one
 * index. The size comes from a throwaway cell made without data.
 */
#include "Game/pvp/finals/view/FinalsLists.h"

#include "Game/pvp/finals/view/FinalsCells.h"

GroupInfoRows finalsPlayerRows(FinalsPlayers players) {
    const Size size = make<Vey_NodeAlienWarPlayerHead>()->getCellSize();
    const size_t count = players ? players->size() : 0;
    // A null list counts 0 rows; the dereference relies on indexes staying below the count.
    return {count, size, [players = std::move(players)](int index) {
                return make<Vey_NodeAlienWarPlayerHead>((*players)[static_cast<size_t>(index)]);
            }};
}

GroupInfoRows finalsRecordRows(const std::vector<p_alien_finals_round_record>& rounds) {
    auto lines = std::make_shared<std::vector<p_alien_finals_record>>();
    for (const p_alien_finals_round_record& round : rounds) {
        std::vector<p_alien_finals_record> more = round.lines();
        lines->insert(lines->end(), more.begin(), more.end());
    }
    const Size size = make<Vey_AlienWarBattleRecordUnit>()->getUnitSize();
    // Rounds of 3, 0 and 2 lines give 5 rows.
    return {lines->size(), size, [lines](int index) {
                return make<Vey_AlienWarBattleRecordUnit>((*lines)[static_cast<size_t>(index)]);
            }};
}
