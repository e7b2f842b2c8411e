// How far a player has come in the guide. The veteran has finished it.
#include "Game/ui/data/TutorialMessages.h"
#include "Game/ui/data/TutorialTable.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

struct GuideState {
    static constexpr auto name = "guide";
    uint16_t part = 0;

    void start(Player& player) {
        if (player.isVeteran()) part = static_cast<uint16_t>(TutorialTable::load().highestPart);
    }
    void fields(auto& io) { io(part); }
};

}  // namespace

void serveGuide(Server& server) {
    server.answer([](Player& player, const RoleGetGuideState&) {
        return RoleGuideStateReply{player.state<GuideState>().part};
    });
    server.answer([](Player& player, const RoleSetGuideState& request) {
        player.state<GuideState>().part = request.part;
        return RoleSetGuideStateResult{1};
    });
    server.answer([](Player&, const RoleLogGuideStep&) {});
}

}  // namespace sandbox
