// The homestead's table, with the look-ups that also need other tables, the monsters or pictures.
#pragma once

#include "Common/Engine.h"
#include "Game/homeland/data/HomeSteadTables.h"

class Vey_HomeLandConfigure : public HomeSteadTables {
public:
    bool init(std::string_view path);

    /// The role level at which the homestead opens; 0 without a table.
    uint16_t getLimitLevel() const { return limitLevel_; }

    // 0 for a monster that cannot be found.
    int32_t getMonsterAddPersentByTID(uint16_t typeID) const;
    int32_t getMonsterAddPersentByUID(uint64_t gerID) const;

    /// Comes before any machine or crop frame is set.
    void loadMachineResource() const;
    /// Does nothing without a sprite or for an unknown seed.
    void setSeedMaturePicById(Sprite* sprite, uint16_t seedTypeID) const;

private:
    uint16_t limitLevel_ = 0;
};
