// One talent in a monster's introduction: lit once the rank has woken it, and until then grey, with what it
// takes.
#pragma once

#include "Game/monsters/view/Vey_NodeGerSkill.h"

class Vey_NodeGerTalentSkill : public Vey_NodeGerSkill {
public:
    /// With the talent's place among the template's skills, 2 to 6.
    Vey_NodeGerTalentSkill(const Zan_SkillData* skill, int index, int rank);
};
