/*
 * Derives a talent's state from its active level and the server time, without changing the talent.
 * Both the outlook and the refusal rely on runningStudy, because nowActive already counts a level
 * whose study has not ended.
 */
#include "Game/player/data/TalentRules.h"

const Zan_NaturePointData* runningStudy(const Zan_NatureTemplete& talent, uint32_t now) {
    const Zan_NaturePointData* top = talent.getPointByPoint(talent.nowActive);
    // A study that ends at 1000 is running at 999 and over at 1000.
    return top && top->cooldownTime > int64_t{now} ? top : nullptr;
}

TalentOutlook talentOutlook(const Zan_NatureTemplete& talent, bool unlocked, uint32_t now) {
    using enum TalentOutlook::Stage;
    const int level = talent.nowActive;
    if (!unlocked) return {locked, nullptr, talent.getPointByPoint(1)};
    // With nowActive at 3 and its study running, level 2 is in effect and level 3 is to come.
    // Tested before the full case, so the top level shows as studying until it is done.
    if (const Zan_NaturePointData* study = runningStudy(talent, now))
        return {studying, talent.getPointByPoint(level - 1), study};

    const Zan_NaturePointData* current = talent.getPointByPoint(level);
    const Zan_NaturePointData* next = talent.getPointByPoint(level + 1);
    if (!next) return {full, current, nullptr};
    return {level == 0 ? notLearned : learned, current, next};
}

std::optional<TextId> studyRefusal(const Zan_NatureTemplete& talent, int restPoints, int64_t itemsOwned,
                                   uint32_t now) {
    constexpr TextId tooFewItems{"20000295"}, atTopLevel{"20000296"}, tooFewPoints{"20000341"};
    if (restPoints <= 0) return tooFewPoints;
    // No refusal here means that the request goes to the server, even if the checks below would
    // fail.
    if (talent.nowActive == 0 || runningStudy(talent, now)) return {};

    const Zan_NaturePointData* next = talent.getPointByPoint(talent.nowActive + 1);
    if (!next) return atTopLevel;
    if (itemsOwned < next->updateNeed) return tooFewItems;
    if (restPoints <= next->needPoint) return tooFewPoints;
    return {};
}
