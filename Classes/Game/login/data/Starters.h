// The monsters that a new trainer chooses from. Each goes with the specialization of the same place.
#pragma once

#include <array>

#include "Common/xml/Zan_XmlNode.h"

struct RoleSelectGerResult;

inline constexpr size_t starterCount = 4;
/// The abilities of one specialization.
inline constexpr size_t abilityCount = 6;

struct Starter {
    uint16_t typeID = 0;
    /// Frames that spell its name, and those of its three forms.
    std::string mainName;
    std::array<std::string, 3> formNames;

    void init(const Zan_XmlNode& node);
};

/// At most starterCount.
std::vector<Starter> loadStarters();

/// Asks for the monster, behind a wait box.
void cs_role_select_ger(uint16_t typeID);
/// Removes the wait box, and tells the player of a refusal. True when the monster was given.
bool reportStarterResult(const RoleSelectGerResult& reply);

// Choices and abilities count from 0.

/// The id in the table of specializations.
constexpr int abilityId(size_t choice, size_t ability) {
    return static_cast<int>((choice + 1) * 100 + ability + 1);
}

/// An ability's description with the values that it has for a beginner.
std::string describeStartingAbility(const std::string& pattern, size_t choice, size_t ability);
