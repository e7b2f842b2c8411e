// The trainer's specialization: free to learn, and forgotten for diamonds.
#include "sandbox/growth/Specialization.h"

#include "Game/growth/data/SpecializationRules.h"
#include "Game/monsters/data/TrainerMessages.h"
#include "Game/player/data/ItemAttribute.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Used both for the price shown and for the one charged, so the two agree.
constexpr int32_t forgettingPrice = 200;

// The id is the whole saved state. The figures below are worked out from it and the trainer's
// level on each call.
struct Learned {
    static constexpr auto name = "specialization";
    int16_t id = Specialization::none;

    void start(Player& player) {
        if (player.isVeteran()) id = Specialization::grass;
    }
    void fields(auto& io) { io(id); }
};

TrSpecialInfoReply describe(Player& player, const TrSpecialInfo&) {
    const int32_t figure = trainer(player).sex == Sex::male ? 2 : 1;
    return {player.state<Learned>().id, figure, {.gold = forgettingPrice}};
}

TrSpecialSelectResult learn(Player& player, const TrSpecialSelect& request) {
    int16_t& learned = player.state<Learned>().id;
    // The ids from water to thunder are treated as one unbroken range, so a new specialization
    // must lie between them or move an end.
    const bool exists = request.value >= Specialization::water && request.value <= Specialization::thunder;
    // Learning doesn't replace: with one already learnt, the player must forget it first. That and
    // an unknown id share the answer 2.
    if (!exists || learned != Specialization::none) return {2};
    learned = request.value;
    // The id must be stored first, because the shares below are computed from it.
    restateLineUp(player, true);
    return {trSpecialSuccess};
}

TrSpecialClearResult forget(Player& player, const TrSpecialClear&) {
    int16_t& learned = player.state<Learned>().id;
    // Tested before the payment, so that forgetting nothing costs nothing.
    if (learned == Specialization::none) return {3};
    if (!spend(player, Currency::diamonds, forgettingPrice)) return {2};
    learned = Specialization::none;
    restateLineUp(player, true);
    return {trSpecialSuccess};
}

}  // namespace

int16_t learnedSpecialization(Player& player) {
    return player.state<Learned>().id;
}

int specializationShareFor(Player& player, int kingdom) {
    // The learnt id becomes a title by subtracting the id that belongs to title 0, so title 0 is
    // the first specialization.
    const int title = learnedSpecialization(player) - specializationOfTitle(0);
    // Kingdom 0 is turned away by itself, so it gets no share whatever kingdomOfTitle gives for
    // the title.
    if (kingdom == 0 || kingdomOfTitle(title) != kingdom) return 0;
    constexpr int hundredths = 100;
    // A share of 12 per cent becomes 1200. When the detail has no figure at this level, it counts
    // as 0.
    return detailPercent(title, kingdomDetail, trainer(player).level).value_or(0) * hundredths;
}

std::map<int, int> specializationTeamShares(Player& player) {
    struct TeamDetail {
        int title, detail;
        eItem_Attribute_Type type;
    };
    using enum eItem_Attribute_Type;
    // Those of the details that raise a figure of the detailed attributes; the others act only in a fight.
    constexpr TeamDetail teamDetails[] = {
        {1, 5, lifeSteal}, {2, 3, critical}, {2, 5, armorPiercing}, {3, 3, armor}, {3, 5, toughness}};
    const int title = learnedSpecialization(player) - specializationOfTitle(0);
    std::map<int, int> shares;
    for (const auto& [detailTitle, detail, type] : teamDetails) {
        if (detailTitle != title) continue;
        // A detail without a figure at this level leaves its attribute out of the map instead of
        // adding a 0. The per cent stays whole here, unlike the hundredths of
        // specializationShareFor.
        if (const auto percent = detailPercent(title, detail, trainer(player).level))
            shares[static_cast<int>(type)] += *percent;
    }
    return shares;
}

void serveSpecialization(Server& server) {
    server.answer(describe);
    server.answer(learn);
    server.answer(forget);
}

}  // namespace sandbox
