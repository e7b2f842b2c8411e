/*
 * Reads and writes the trainer's amounts and daily purchase counts by enum value, so callers need
 * not know which field holds them. One mapping from purchase kind to counter serves both reading
 * and writing; the two kinds without such a counter fall through to plain fields.
 */
#include "Game/player/data/RoleRecord.h"

namespace {

// Returns a pointer to member rather than to a field, so the const buyTimes and the mutable
// counter share one switch. Null means that the kind has no DailyCounter, as with coin and
// talentStudy.
DailyCounter RoleRecord::* counterOf(kBuyTimesType kind) {
    switch (kind) {
        case kBuyTimesType::energy: return &RoleRecord::energy;
        case kBuyTimesType::discovery: return &RoleRecord::discovery;
        case kBuyTimesType::pvp: return &RoleRecord::pvp;
        case kBuyTimesType::plunder: return &RoleRecord::plunder;
        case kBuyTimesType::teamPk: return &RoleRecord::teamPk;
        default: return nullptr;
    }
}

}  // namespace

int64_t RoleRecord::amountOf(Currency currency) const {
    switch (currency) {
        case Currency::diamonds: return gold;
        case Currency::coins: return coin;
        case Currency::reputation: return reputation;
        case Currency::diamondsSpent: return goldUsed;
        case Currency::unionCoins: return unionCoin;
        case Currency::resolveCoins: return resolveCoin;
        case Currency::honor: return honor;
        case Currency::pvpPoints: return pvpPoint;
        default: return 0;
    }
}

DailyCounter* RoleRecord::counter(kBuyTimesType kind) {
    const auto member = counterOf(kind);
    return member ? &(this->*member) : nullptr;
}

// A kind with neither a counter nor a count of its own, such as none, gives 0.
int RoleRecord::buyTimes(kBuyTimesType kind) const {
    if (const auto member = counterOf(kind)) return (this->*member).buyTimes;
    if (kind == kBuyTimesType::coin) return coinBuyTimes;
    return kind == kBuyTimesType::talentStudy ? talentStudyBuyTimes : 0;
}

void RoleRecord::setBuyTimes(kBuyTimesType kind, uint16_t times) {
    if (DailyCounter* refilled = counter(kind)) refilled->buyTimes = times;
    if (kind == kBuyTimesType::coin) coinBuyTimes = times;
    if (kind == kBuyTimesType::talentStudy) talentStudyBuyTimes = static_cast<int16_t>(times);
}
