#include "desktop/monkey/garble.h"

namespace desktop {
namespace {

/// Results, counts and the first record of a list, which has every kind of field, lie here.
constexpr size_t frontBytes = 64;

void overwriteValue(std::vector<uint8_t>& fields, Dice& dice) {
    constexpr size_t widths[] = {1, 1, 2, 4, 4, 8};
    constexpr std::pair<uint8_t, uint8_t> firstAndOtherBytes[] = {
        {0, 0}, {0xFF, 0xFF}, {0x7F, 0xFF}, {0x80, 0}};

    const size_t at = dice.below(dice.oneIn(2) ? fields.size() : std::min(fields.size(), frontBytes));
    if (dice.oneIn(3)) {
        fields[at] = dice.below(dice.oneIn(4) ? 256 : 16);
        return;
    }
    const auto [first, other] = dice.pick(firstAndOtherBytes);
    std::fill_n(fields.begin() + at, std::min(dice.pick(widths), fields.size() - at), other);
    fields[at] = first;
}

}  // namespace

void garble(std::vector<uint8_t>& fields, Dice& dice) {
    if (fields.empty()) return;
    if (dice.oneIn(16)) return fields.resize(dice.below(fields.size()));
    for (int values = dice.between(1, 3); values > 0; --values) overwriteValue(fields, dice);
}

}  // namespace desktop
