// The trainer's specialization: free to learn, and forgotten for diamonds.
#include "sandbox/growth/Specialization.h"

#include "Game/growth/data/SpecializationRules.h"
#include "Game/growth/data/TrainerMessages.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr int32_t forgettingPrice = 200;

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
    const bool exists = request.value >= Specialization::water && request.value <= Specialization::thunder;
    if (!exists || learned != Specialization::none) return {2};
    learned = request.value;
    restateLineUp(player);
    return {trSpecialSuccess};
}

TrSpecialClearResult forget(Player& player, const TrSpecialClear&) {
    int16_t& learned = player.state<Learned>().id;
    if (learned == Specialization::none) return {3};
    if (!spend(player, Currency::diamonds, forgettingPrice)) return {2};
    learned = Specialization::none;
    restateLineUp(player);
    return {trSpecialSuccess};
}

}  // namespace

int16_t learnedSpecialization(Player& player) {
    return player.state<Learned>().id;
}

int specializationShareFor(Player& player, int kingdom) {
    const int title = learnedSpecialization(player) - specializationOfTitle(0);
    if (kingdom == 0 || kingdomOfTitle(title) != kingdom) return 0;
    constexpr int hundredths = 100;
    return detailPercent(title, kingdomDetail, trainer(player).level).value_or(0) * hundredths;
}

void serveSpecialization(Server& server) {
    server.answer(describe);
    server.answer(learn);
    server.answer(forget);
}

}  // namespace sandbox
