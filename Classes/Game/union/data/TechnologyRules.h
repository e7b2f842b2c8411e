// What the technology screens and notices show and allow, as plain functions of the tables, the wallet and
// what the player holds.
#pragma once

#include <optional>
#include <string>

#include "Game/union/data/UnionTechnologyTables.h"

/// The bonus of a level, and what the next level will make of it.
struct BonusTexts {
    std::string now;
    std::string next;
};

/// For a row whose bonus has a kind and whose page is 1 to 4. Most bonuses of the first two pages are
/// plain numbers; the others are percentages kept in hundredths.
std::optional<BonusTexts> bonusTexts(const Technology& row);

/// Of what was needed, how much has been given: 0 when nothing is needed.
float donatedPercent(int64_t donated, int64_t needed);

/// The steps in which the material is donated, or null for one that is not donated by steps.
const UnionTechnologyGarde* donationSteps(const TecMaterial& material);

/// How much of the material the player could give: monsters outside the line-up, items worn by none,
/// or the currency. The monster experience is never counted.
std::optional<int64_t> heldAmount(const TecMaterial& material);

/// Whether the player holds at least the first step of the material.
bool canDonateNow(const TecMaterial& material);

/// "%d/%d", or for coins both in units.
std::string donationProgress(const TecMaterial& material, int64_t donated);
