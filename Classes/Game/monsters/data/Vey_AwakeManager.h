// Holds the awakening tables from their first use to the next login.
#pragma once

#include "Common/Singleton.h"
#include "Game/monsters/data/AwakeTables.h"

// The accessors give out references into tables_, which stay valid only as long as this instance,
// so callers should not keep them.
class Vey_AwakeManager : public Singleton<Vey_AwakeManager> {
public:
    const AwakeTables& tables() const { return tables_; }

    const auto& getWholeResetConsumeArray() const { return tables_.resetCosts; }
    const auto& getAwakeSkillMap() const { return tables_.skills; }
    const auto& getAwakeConsumeMap() const { return tables_.megaCosts; }
    const auto& getNotMegaAwakeConsumeMap() const { return tables_.commonCosts; }
    const auto& getMegaGerMap() const { return tables_.megaGers; }

private:
    // Loaded when the instance is created and const from then on, so every caller reads the same
    // data.
    const AwakeTables tables_ = AwakeTables::load();
};
