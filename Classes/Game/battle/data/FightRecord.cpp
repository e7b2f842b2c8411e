/*
 * Puts a fight record just read from the wire into the shape that playback expects, and answers
 * lookups on it.
 */
#include "Game/battle/data/FightRecord.h"

#include <deque>

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Game/battle/data/Zan_ActionData.h"

const Zan_Action* p_action::action() const {
    return Zan_ActionData::getInstance()->getActionByID(actionID);
}

void p_action::dropSurplusTargets() {
    // No fighter stands at position 0: it ends the list.
    const auto named = static_cast<size_t>(std::ranges::find(targets, 0) - targets.begin());
    // Targets 3, 5, 0, 2 shrink to 3, 5; nine without a 0 shrink to seven.
    targets.resize(std::min(named, maxTargets));
}

bool sc_fight::isBoss(int enemySlot) const {
    const char* flag = elementAt(flags, enemySlot);
    return flag && *flag == '1';
}

void sc_fight::arrangeForPlayback() {
    if (fighters.size() == 1) logInfo("Error: only one fighter in the struct!");
    std::deque<p_fighter> ordered;
    for (p_fighter& fighter : fighters) {
        auto place = ordered.end();
        if (fighter.isTrainer()) {
            // An own trainer goes behind a trainer already in front; an enemy one goes first, so
            // either arrival order ends as enemy, own.
            const bool second = fighter.position > 0 && !ordered.empty() && ordered.front().isTrainer();
            place = ordered.begin() + (second ? 1 : 0);
        }
        ordered.insert(place, std::move(fighter));
    }
    std::ranges::move(ordered, fighters.begin());
    std::ranges::reverse(actions);
}
