/*
 * Works out the layout of the sign-in window from slot counts, signed days and taken flags, and
 * keeps no state. The look that signBoxLook picks is what signBoxFrame turns into a picture name.
 */
#include "Game/events/data/SignInRules.h"

#include "Common/text/Format.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/data/NSGameHelperText.h"

SignBoxRow signBoxRow(size_t slots) {
    constexpr size_t longMonth = 30;
    return slots >= longMonth ? SignBoxRow{1, 6} : SignBoxRow{7, 5};
}

int signPercent(int signedDays, size_t slots) {
    if (slots == 0) return 0;
    // Rounds down, so 7 days of 30 slots give 23; the cap holds the bar at 100 when there are more
    // days than slots.
    return std::min(100, signedDays * 100 / static_cast<int>(slots));
}

int signRows(size_t slots) {
    // Rounds up, so a last row may be part full: 31 slots give 7 rows.
    return static_cast<int>((slots + signSlotsPerRow - 1) / signSlotsPerRow);
}

SignBoxLook signBoxLook(const Vey_SingleSignReward& box, int signedDays) {
    if (box.isGet) return SignBoxLook::taken;
    return signedDays < box.signCount ? SignBoxLook::unreached : SignBoxLook::claimable;
}

std::string signBoxFrame(int place, SignBoxLook look) {
    // The places share four pictures, the last ones the biggest box.
    constexpr int pictureOfPlace[] = {1, 2, 2, 3, 4, 4};
    // The clamp keeps the index inside the table: place 0 is drawn as place 1, place 9 as place 6.
    const int picture = pictureOfPlace[std::clamp(place, 1, 6) - 1];
    // The look's number is part of the file name, so the order of SignBoxLook matters: place 5,
    // claimable, gives pic_box_41.png.
    return format("pic_box_%d%d.png", picture, static_cast<int>(look));
}

std::string signCountText(uint16_t typeID, uint32_t count) {
    if (typeID == CurrencyItem::reputation) return format("x%d", count);
    return NSGameHelper::FormatNumber(count, "x");
}

std::optional<Vey_SingleSignReward> nextCumulativeSlot(std::vector<Vey_SingleSignReward> slots) {
    if (slots.empty()) return std::nullopt;
    // Sorts the function's own copy, so the caller's slots keep their order.
    std::ranges::stable_sort(slots, {}, &Vey_SingleSignReward::signCount);
    const auto open = std::ranges::find(slots, false, &Vey_SingleSignReward::isGet);
    return open != slots.end() ? *open : slots.back();
}
