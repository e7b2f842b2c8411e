// Invitation codes, which name a player of the town, and the players whom the veteran invited.
#include "Common/Lookup.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/social/data/InviteMessages.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

/// Of the townsfolk, the veteran invited these.
constexpr size_t invitedPeople[] = {24, 31, 37};

// Both fields are set together when a code is accepted, so the name has a meaning only while
// `entered` says yes.
struct InvitationState {
    static constexpr auto name = "invitations";
    OneIsYes entered;
    std::string inviterName;
    void fields(auto& io) { io(entered, inviterName); }
};

// Exactly six digits or lower-case letters: "a1b2c3" passes, while "A1B2C3", "a1b2c" and an empty
// text fail.
bool isWellFormed(std::string_view code) {
    return code.size() == 6 &&
           std::ranges::all_of(code, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// A malformed or unknown code leaves the state untouched, so the player may try again; after an
// accepted one, whatever he enters gets `again`, as that check comes first.
InviteInputCodeResult enterCode(Player& player, const InviteInputCode& request) {
    auto& state = player.state<InvitationState>();
    if (state.entered.yes()) return {InviteCodeResult::again};
    if (!isWellFormed(request.value)) return {InviteCodeResult::malformed};
    const auto people = townsfolk();
    // Codes are worked out from the role ids during the search, so there is no table of them to
    // keep in step with the townsfolk.
    const auto inviter = std::ranges::find(
        people, request.value, [](const Townsperson& person) { return inviteCodeOf(person.roleId); });
    if (inviter == people.end()) return {InviteCodeResult::unknown};
    state = {{1}, inviter->name};
    return {InviteCodeResult::accepted, inviter->name};
}

std::vector<inviteData> invited(Player& player) {
    std::vector<inviteData> players;
    if (!player.isVeteran()) return players;
    for (const size_t index : invitedPeople) {
        const Townsperson& person = townsperson(index);
        // The last value is the index's parity: 0 for 24, 1 for 31 and 37.
        players.push_back({person.roleId,
                           {person.sex()},
                           person.level,
                           person.title,
                           person.name,
                           {static_cast<uint8_t>(index % 2)}});
    }
    return players;
}

}  // namespace

void serveInvitations(Server& server) {
    server.answer(enterCode);
    server.answer([](Player& player, const InviteInfo&) {
        const auto& state = player.state<InvitationState>();
        // The count is taken from the list that `InviteList` answers with, so the two agree. Until
        // a code is accepted the name is a single space, not an empty text.
        return InviteInfoReply{.codeEntered = state.entered,
                               .invitedNum = static_cast<uint16_t>(invited(player).size()),
                               .inviterName = state.entered.yes() ? state.inviterName : " "};
    });
    server.answer([](Player& player, const InviteList&) { return InviteListReply{invited(player)}; });
}

}  // namespace sandbox
