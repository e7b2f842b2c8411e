// The chat channels and the horns, on which the townsfolk have been talking for the last hour.
#include "Game/social/data/ChatMessages.h"
#include "Game/social/data/HornMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

using Script = std::vector<std::string>;

const Script worldTalk = {"大家好，今天刚来，请多关照！", "第三章最后一关怎么过？", "把岩角羊放在前排试试。",
                          "晴岚公会招人，每天都有活动。", "十连终于出了六星，太开心了！"};
const Script unionTalk = {"今天的捐献别忘了。", "晚上一起打公会副本吧。", "好，八点见！"};
const Script littleHorns = {"竞技场冲榜中，欢迎来挑战！", "有人一起组队吗？"};
const Script bigHorns = {"各服的训练师们，周末愉快！"};

/// The lines are five minutes apart.
uint32_t timeOfLine(const Player& player, size_t index) {
    return player.now() - secondsPerHour + static_cast<uint32_t>(index) * 5 * secondsPerMinute;
}

struct ChatState {
    static constexpr auto name = "chat";
    std::vector<Vey_ChatGagData> gags;
    std::vector<TalkWhisper> waiting;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        gags.push_back({townsperson(13).name, {player.now() - secondsPerDay}});
        waiting.push_back({townsperson(0).roleId, "体力送你了，记得来领。", timeOfLine(player, 0)});
    }
    void fields(auto& io) { io(gags, waiting); }
};

TalkRecentListReply listRecentTalk(Player& player, const TalkRecentList& request) {
    TalkRecentListReply reply{request.value};
    const bool inUnion = request.value == ChatChannel::guild;
    if (inUnion && !player.isVeteran()) return reply;
    for (const std::string& text : inUnion ? unionTalk : worldTalk) {
        const size_t index = reply.records.size();
        // Every fourth of the townsfolk is in the veteran's union.
        const Townsperson& person = townsperson(inUnion ? index * 4 : index + 5);
        reply.records.push_back({request.value,
                                 {.roleName = person.name,
                                  .message = text,
                                  .location = "青石镇",
                                  .title = person.title,
                                  .time = timeOfLine(player, index),
                                  .roleID = person.roleId,
                                  .isMale = person.isMale,
                                  .head = person.head,
                                  .vip = person.vipLevel}});
    }
    return reply;
}

TrumpetRecentListReply listRecentHorns(Player& player, const TrumpetRecentList& request) {
    TrumpetRecentListReply reply{request.value};
    for (const std::string& text : request.value == HornKind::big ? bigHorns : littleHorns) {
        const size_t index = reply.horns.size();
        const Townsperson& person = townsperson(index + 1);
        reply.horns.push_back({.type = request.value,
                               .serverId = 1,
                               .roleName = person.name,
                               .level = static_cast<int16_t>(person.level),
                               .content = text,
                               .title = person.title,
                               .time = timeOfLine(player, index),
                               .roleID = person.roleId,
                               .head = person.head,
                               .isMale = person.isMale});
    }
    return reply;
}

}  // namespace

void serveChat(Server& server) {
    server.answer(listRecentTalk);
    server.answer(listRecentHorns);
    server.answer([](Player& player, const TalkGetGagList&) {
        return TalkGetGagListReply{player.state<ChatState>().gags};
    });
    server.answer([](Player& player, const TalkGetWhisper&) {
        return TalkGetWhisperReply{std::exchange(player.state<ChatState>().waiting, {})};
    });
}

}  // namespace sandbox
