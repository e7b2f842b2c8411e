// Who may be a partner, and what one brings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GerData;
struct RankAddTempLete;

/// Null when the table has no row for its star and rank.
const RankAddTempLete* partnerBonusOf(const GerData& monster);
/// What each rank adds at that star; nothing when the table lacks its first rank.
std::optional<std::string> partnerStepText(uint8_t star);

/// In display order.
std::vector<uint64_t> partnerCandidates();
/// Whether one of the partner's destinies asks first for that monster's kind, and the line-up has the rest.
bool sharesDestiny(const GerData& partner, const GerData& monster);
