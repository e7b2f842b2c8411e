// Renaming, head portraits and gift codes. The codes are WELCOME and TREASURE.
#include "Common/Lookup.h"
#include "Game/player/data/LevelBreak.h"
#include "Game/player/data/ProfileMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

constexpr uint16_t trainerCard = 20027, unionCard = 20028, cardsPerRename = 1;

// Kept per player, so one player's use of a code or a free rename leaves those of others alone.
struct ProfileState {
    static constexpr auto name = "profile";
    /// The first rename of each kind is free.
    std::vector<RenameKind> renamed;
    std::vector<std::string> usedCodes;

    void fields(auto& io) { io(renamed, usedCodes); }
};

// A kind is free until changeName records it; the answer about free times asks here too, so what
// is shown and what is charged agree.
bool isFree(Player& player, RenameKind kind) {
    return !contains(player.state<ProfileState>().renamed, kind);
}

uint16_t cardFor(RenameKind kind) {
    return kind == RenameKind::ownUnion ? unionCard : trainerCard;
}

// Every kind but ownUnion renames the trainer, yet each kind has a free rename of its own. The
// name is held by reference, so the assignment at the end changes the record itself.
RoleChgNameResult changeName(Player& player, const RoleChgName& request) {
    const RenameKind kind = request.kind;
    std::string& name = kind == RenameKind::ownUnion ? ownUnion(player).name : trainer(player).name;
    // Compares with the present name alone, and before anything is used up, so asking for the same
    // name costs neither the free rename nor a card.
    if (request.name == name) return {kind, RoleChgNameResult::nameTaken};
    if (isFree(player, kind)) {
        // The first rename of a kind is recorded here and takes no card; later ones take the card
        // that cardFor names.
        player.state<ProfileState>().renamed.push_back(kind);
    } else if (!takeItem(player, cardFor(kind), cardsPerRename)) {
        return {kind, RoleChgNameResult::tooFewCards};
    }
    name = request.name;
    return {kind, 0};
}

const std::map<std::string, Zan_RewardData>& gifts() {
    static const std::map<std::string, Zan_RewardData> byCode{
        {"WELCOME",
         {.coin = 50'000,
          .gold = 100,
          .items = {{.typeID = 20011, .count = 3}, {trainerCard}},
          .gers = {{.typeID = 4010}}}},
        {"TREASURE",
         {.coin = 200'000,
          .roleExp = 10,
          .gerExp = 5'000,
          .gold = 500,
          .reputation = 2'000,
          .items = {{.typeID = ItemId::monsterTicket, .count = 5},
                    {.typeID = ItemId::equipmentTicket, .count = 5},
                    {.typeID = ItemId::talentStudy, .count = 20},
                    {.typeID = ItemId::rankStone, .count = 50},
                    {10401},
                    {10502},
                    {22001}},
          .gers = {{.typeID = 4010}}}},
    };
    return byCode;
}

// Looks the code up exactly as typed, upper and lower case being different. An unknown code is
// refused before the list of used ones is read, so that list holds only codes that exist.
GiftRequestResult redeem(Player& player, const GiftRequest& request) {
    constexpr uint8_t unknownCode = 3;
    const Zan_RewardData* gift = valueAt(gifts(), request.value);
    if (!gift) return {unknownCode};
    std::vector<std::string>& used = player.state<ProfileState>().usedCodes;
    if (contains(used, request.value)) return {GiftRequestResult::alreadyReceived};
    // Marked as used before the gift is granted, and the reply carries the same gift for the
    // client to show.
    used.push_back(request.value);
    grant(player, *gift);
    return {GiftRequestResult::granted, *gift};
}

}  // namespace

void serveProfile(Server& server) {
    server.answer([](Player& player, const RoleChgNameFreeTimes& request) {
        const RenameKind kind = request.value;
        return RoleChgNameFreeTimesReply{kind, isFree(player, kind), {cardFor(kind), cardsPerRename}};
    });
    server.answer(changeName);
    // A forced failure keeps the kind of the request, as the real answers do.
    server.refuseWith([](Player&, const RoleChgName& request, int code) {
        return RoleChgNameResult{request.kind, static_cast<uint8_t>(code)};
    });
    server.answer([](Player& player, const RoleChangeHead& request) {
        // The assignment stores the portrait and yields the value for the reply in one step.
        return RoleChangeHeadResult{1, trainer(player).head = request.value};
    });
    server.answer(redeem);
    server.offerPush("level-break", [](Player& player) {
        player.push(LevelBreak{.kind = 1, .gains = {{1, 320}, {2, 2400}, {7, 15}}});
    });
}

}  // namespace sandbox
