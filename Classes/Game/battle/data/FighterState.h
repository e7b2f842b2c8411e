// A fighter as the fight has left it so far, and what one action does to it. Playing a battle and skipping
// it both go through `apply`, so they cannot end differently.
#pragma once

#include "Game/battle/data/FightRecord.h"

inline constexpr std::string_view deathEffect = "efc_death.ccbi";

/// What an action turned out to be, for the figure to show.
struct ActionResult {
    enum class Kind { passedOver, endsLastingEffect, startsLastingEffect, talent, performed };

    Kind kind = Kind::passedOver;
    /// Null only when passed over.
    const Zan_Action* action = nullptr;
    /// The fighter was alive for it, or came back with it.
    bool acted = false;
    bool revived = false;
    bool fell = false;
    bool spiritChanged = false;
};

class FighterState {
public:
    static constexpr int ragingSpirit = 100;
    static constexpr int angerPoints = 4;

    explicit FighterState(p_fighter fighter) : fighter_(std::move(fighter)) {}

    const p_fighter& getFighter() const { return fighter_; }
    /// Only an action kills: a fighter may stand without hit points.
    bool isDead() const { return dead_; }
    bool isRaging() const { return !dead_ && fighter_.sp >= ragingSpirit; }
    void setPosition(int8_t position) { fighter_.position = position; }

    ActionResult apply(const p_action& step);

    // The bars, in per cent.
    float hpPercent() const;
    float proHpPercent() const;
    /// The bar fills anew with each hundred points.
    float spiritPercent() const;

private:
    void applyTalent(const p_action& step, ActionResult& result);
    void perform(const p_action& step, ActionResult& result);
    void changeBoold(int64_t change);
    void changeProHp(int64_t change);
    void changeSp(int64_t change);

    p_fighter fighter_;
    bool dead_ = false;
};

/// Whether the fighter is dead after playing the template.
bool isDeadly(const Zan_Action& action);

/// Stops at the ends of the range instead of overflowing.
int64_t saturatedSum(int64_t first, int64_t second);
