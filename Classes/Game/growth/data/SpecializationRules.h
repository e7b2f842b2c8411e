// What the specialization window works out: the price of forgetting, and the values of the details.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Vey_RewardInfo;
struct Vey_TRDes;

/// Title 1 to 4 is water, fire, grass or thunder, and each has details 1 to 6.
inline constexpr int specializationTitles = 4, specializationDetails = 6;

constexpr int16_t specializationOfTitle(int title) {
    return static_cast<int16_t>(1000 + title);
}
constexpr int32_t detailDescriptionID(int title, int detail) {
    return 100 * title + detail;
}

/// The detail's description, with the values that it has at the trainer's level.
std::string describeDetail(const Vey_TRDes& detail, int level);

/// The whole per cent that the detail is worth at the trainer's level, as its description shows it. None
/// for a detail without a per cent, the last one included: that one is worth points.
std::optional<int> detailPercent(int title, int detail, int level);

/// The detail that raises the attack and life of the monsters of one kingdom, each by its per cent.
inline constexpr int kingdomDetail = 2;
/// That kingdom: water the ocean's, fire the volcano's, grass the forest's, thunder the sky's. 0 for no
/// title.
int kingdomOfTitle(int title);

struct ForgettingPrice {
    enum class Kind { none, item, monster };

    /// A currency counts as its item.
    Kind costKind = Kind::none;
    uint16_t costID = 0;
    int32_t costNum = 0;
    int64_t owned = 0;

    /// The first thing that the block holds. Nothing for null.
    static ForgettingPrice of(const Vey_RewardInfo* cost);

    bool costAffordable() const { return owned >= costNum; }
    /// Empty without a template.
    std::string name() const;
};
