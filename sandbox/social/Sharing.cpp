// Binding a Weibo account, and the reward for sharing.
#include "Common/Lookup.h"
#include "SinaWeibo/ShareMessages.h"
#include "sandbox/Server.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint8_t accepted = 1;
constexpr uint8_t alreadyShared = 2;

struct ShareState {
    static constexpr auto name = "sharing";
    std::vector<uint16_t> shared;
    void fields(auto& io) { io(shared); }
};

// Each share type pays once per player; a repeat gets `alreadyShared` and changes nothing.
WeiboSharedResult rewardShare(Player& player, const WeiboShared& request) {
    std::vector<uint16_t>& shared = player.state<ShareState>().shared;
    if (contains(shared, request.type)) return {alreadyShared};
    shared.push_back(request.type);
    // The level at the time of sharing counts: level 25 gives 1000 + 10 * 25 = 1250 coins.
    gain(player, Currency::coins, 1000 + 10 * trainer(player).level);
    return {accepted};
}

}  // namespace

void serveSharing(Server& server) {
    // Binding is accepted whatever the request holds, and nothing is stored.
    server.answer([](Player&, const InviteBindWeibo&) { return InviteBindWeiboResult{accepted}; });
    // A timeline share pays nothing and records no type.
    server.answer([](Player&, const WeChatTimelineShared&) {});
    server.answer(rewardShare);
}

}  // namespace sandbox
