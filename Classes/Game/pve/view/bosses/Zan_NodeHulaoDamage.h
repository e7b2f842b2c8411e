// Another player's hit on a world boss. It floats up and removes itself.
#pragma once

#include "Game/battle/view/figures/Zan_NodeDamage.h"

class Zan_NodeHulaoDamage : public BattlePopUp {
public:
    Zan_NodeHulaoDamage(uint64_t damage, std::string_view attacker);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> attacker_;
};
