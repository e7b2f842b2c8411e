/*
 * Applies one action at a time to a fighter's numbers and life. `apply` sorts the action into a
 * kind; a talent then changes one amount, while a performed action settles life and death before
 * its amounts. Changes to the bars go through `changedWithin`, and the result tells the caller
 * what to show.
 */
#include "Game/battle/data/FighterState.h"

#include "Common/Lookup.h"
#include "Game/battle/data/Zan_ActionData.h"

namespace {

constexpr int full = 100;

// The lower end is applied last, so a negative maximum gives 0. With 30 points, a change of -50
// gives 0, not -20.
int64_t changedWithin(int64_t value, int64_t change, int64_t maximum) {
    return std::max<int64_t>(std::min(saturatedSum(value, change), maximum), 0);
}

// Multiplies as double, since hit points times 100 could overflow an integer.
float percentOf(int64_t value, int64_t maximum) {
    if (maximum <= 0) return 0;
    return static_cast<float>(std::clamp<double>(double(value) * full / double(maximum), 0, full));
}

}  // namespace

int64_t saturatedSum(int64_t first, int64_t second) {
    int64_t sum = 0;
    // Only two numbers of the same sign can overflow, so the sign of one tells which end was
    // passed.
    if (__builtin_add_overflow(first, second, &sum)) return second < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

bool isDeadly(const Zan_Action& action) {
    return action.actionID == ActionId::death ||
           findBy(action.effects, &ActionEffect::effectName, deathEffect) != nullptr;
}

ActionResult FighterState::apply(const p_action& step) {
    ActionResult result{.action = step.action(), .acted = !dead_};
    if (!result.action) return result;

    // Tested before death, so that a dead fighter can lose a lasting effect too.
    if (result.action->isContinue == LastingEffect::ends) {
        result.kind = ActionResult::Kind::endsLastingEffect;
    } else if (!dead_ && result.action->isContinue == LastingEffect::starts) {
        result.kind = ActionResult::Kind::startsLastingEffect;
    } else if (!dead_ && step.has(ActionFlag::talent)) {
        applyTalent(step, result);
    } else {
        // A dead fighter's talents and starting effects also land here, where only a revival lets
        // it act.
        perform(step, result);
    }
    return result;
}

// Whatever a talent changes, the amount is in `hpDelta`.
void FighterState::applyTalent(const p_action& step, ActionResult& result) {
    result.kind = ActionResult::Kind::talent;
    const int64_t amount = step.hpDelta;
    switch (step.actionID) {
        case ActionId::talentHp: return changeBoold(amount);
        // The sign does not matter: 30 and -30 both take 30 away.
        case ActionId::talentSpiritLoss: changeSp(amount > 0 ? -amount : amount); break;
        case ActionId::talentSpiritGain: changeSp(amount); break;
        default: return;
    }
    result.spiritChanged = true;
}

void FighterState::perform(const p_action& step, ActionResult& result) {
    result.kind = ActionResult::Kind::performed;
    result.revived = step.actionID == ActionId::revival;
    result.acted = !dead_ || result.revived;
    // The flag counts even for a fighter already dead, a deadly template only when it was acted.
    result.fell = step.has(ActionFlag::dies) || (result.acted && isDeadly(*result.action));
    result.spiritChanged = step.spDelta != 0;
    dead_ = result.fell || !result.acted;

    if (step.actionID != ActionId::plainAttack) {
        if (step.hpDelta != 0) changeBoold(step.hpDelta);
        if (step.proHpDelta != 0) changeProHp(step.proHpDelta);
    }
    if (result.spiritChanged) changeSp(step.spDelta);
    // Comes after the changes, so that healing in the same action leaves a dead fighter at 0.
    if (dead_ && !fighter_.isTrainer()) fighter_.hp = 0;
}

void FighterState::changeBoold(int64_t change) {
    if (!fighter_.isTrainer()) fighter_.hp = changedWithin(fighter_.hp, change, fighter_.hpMax);
}

void FighterState::changeProHp(int64_t change) {
    if (!fighter_.isTrainer()) fighter_.proHp = changedWithin(fighter_.proHp, change, fighter_.proHpMax);
}

void FighterState::changeSp(int64_t change) {
    const int maximum = fighter_.isTrainer() ? angerPoints : fighter_.spMax;
    fighter_.sp = static_cast<int32_t>(changedWithin(fighter_.sp, change, maximum));
}

float FighterState::hpPercent() const {
    return percentOf(fighter_.hp, fighter_.hpMax);
}

float FighterState::proHpPercent() const {
    return percentOf(fighter_.proHp, fighter_.proHpMax);
}

float FighterState::spiritPercent() const {
    // Full hundreds show a full bar: 100 gives 100, 101 gives 1 and 250 gives 50.
    return fighter_.sp <= 0 ? 0 : static_cast<float>((fighter_.sp - 1) % full + 1);
}
