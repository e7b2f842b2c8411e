// The chat channels and the horns, on which the townsfolk have been talking for the last hour.
#include <utility>

#include "Game/player/data/FriendMessages.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/data/HornMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Friends.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

using Script = std::vector<std::string>;

/// Said by the town's trainers, all of them near the top levels.
const Script worldTalk = {"今晚八点巨龙遗迹，有人一起吗？", "双子的鸣雷守卫怎么打？",
                          "飞艇先升一级再去，好打多了。", "晴岚公会招人，每天都有活动。",
                          "十连终于出了六星，太开心了！"};
const Script unionTalk = {"今天的捐献别忘了。", "晚上一起打公会副本吧。", "好，八点见！"};
const Script littleHorns = {"竞技场冲榜中，欢迎来挑战！", "有人一起组队吗？"};
const Script bigHorns = {"各服的训练师们，周末愉快！"};

/// The lines are five minutes apart, from the hour before the player came; they were said once, so every
/// visit shows them at the same times.
uint32_t timeOfLine(uint32_t talkBegan, size_t index) {
    return talkBegan + static_cast<uint32_t>(index) * 5 * secondsPerMinute;
}

/// As the sample table of the talk interval has it.
constexpr uint32_t talkPause = 10;
constexpr size_t tooLongLine = 151;
/// How often the world channel hears from the townsfolk by itself.
constexpr float chatterSeconds = 45;

const Script replies = {"收到，谢谢！", "好呀，晚上一起打副本。", "哈哈，我也是这么想的"};
/// Looks like markup and patterns, and must show as typed.
const std::string trickyLine = "<b>大家好</b> {color=red} %s%d 100%";

struct ChatState {
    static constexpr auto name = "chat";
    std::vector<Vey_ChatGagData> gags;
    std::vector<TalkWhisper> waiting;
    uint32_t lastTalk = 0;
    uint32_t chatter = 0;
    uint32_t talkBegan = 0;
    /// Not stored: one round of chatter for the run, once the player has spoken. The town keeps quiet until
    /// then, and says each line once however far the clock jumps.
    bool chattering = false;
    size_t chatterLeft = 0;

    void start(Player& player) {
        talkBegan = player.now() - secondsPerHour;
        if (!player.isVeteran()) return;
        gags.push_back({townsperson(13).name, {player.now() - secondsPerDay}});
        waiting.push_back({townsperson(0).roleId, "体力送你了，记得来领。", timeOfLine(talkBegan, 0)});
    }
    void fields(auto& io) { io(gags, waiting, lastTalk, chatter, talkBegan); }

    /// Whether the pause since the last thing said is over; if so, it starts again.
    bool maySpeak(uint32_t now) {
        if (lastTalk != 0 && now - lastTalk < talkPause) return false;
        lastTalk = now;
        return true;
    }
};

/// The horn items, and the red-paper items of the same kinds.
constexpr uint16_t littleHornItem = 20021, bigHornItem = 20022, littleRedPaperItem = 20023,
                   bigRedPaperItem = 20024;
constexpr uint32_t paperShares = 5;
constexpr uint32_t paperSum = 500;
/// The townsfolk's red paper in the history of the little horns.
constexpr uint32_t townPaper = 7;

struct RedPaper {
    HornKind kind{};
    Zan_RedPaperData paper;
    void fields(auto& io) { io(kind, paper); }
};

PaperInfo receiverOf(const Townsperson& person, uint32_t amount) {
    return {static_cast<uint16_t>(person.server), person.roleId, person.name, amount};
}

struct HornState {
    static constexpr auto name = "horns";
    std::vector<RedPaper> papers;
    uint32_t nextPaper = townPaper + 1;

    void start(Player& player) {
        Zan_RedPaperData paper{.paperId = townPaper,
                               .totalAmount = paperSum,
                               .leftAmount = paperSum - 180,
                               .totalNumber = paperShares,
                               .divied = 2,
                               .timestamp = player.now()};
        paper.receivers = {receiverOf(townsperson(3), 100), receiverOf(townsperson(4), 80)};
        papers.push_back({HornKind::little, std::move(paper)});
    }
    void fields(auto& io) { io(papers, nextPaper); }
};

TalkRecord lineOf(const Player& player, ChatChannel channel, const Townsperson& person, std::string text) {
    return {channel,
            {.roleName = person.name,
             .message = std::move(text),
             .location = person.city,
             .title = person.title,
             .time = player.now(),
             .roleID = person.roleId,
             .isMale = person.isMale,
             .head = person.head,
             .vip = person.vipLevel}};
}

/// Those who talk in the union channel: the members of the player's union but himself. A union he has just
/// founded, or none, is quiet.
std::vector<const Townsperson*> unionSpeakers(Player& player) {
    std::vector<const Townsperson*> speakers;
    const Vey_FamilyInfo& union_ = ownUnion(player);
    if (!union_.isHasUnion) return speakers;
    const uint32_t self = trainer(player).uid;
    for (const Vey_FamilyMember& member : union_.members) {
        if (member.roleID == self) continue;
        if (const Townsperson* person = findTownsperson(member.roleID)) speakers.push_back(person);
    }
    return speakers;
}

/// One of the townsfolk says the next line of the world's talk.
void chatter(Player& player) {
    ChatState& state = player.state<ChatState>();
    const size_t index = state.chatter++;
    player.push(TalkWorldMessage{
        lineOf(player, ChatChannel::world, townsperson(index + 20), worldTalk[index % worldTalk.size()])});
}

void keepChattering(Player& player) {
    player.after(chatterSeconds, [](Player& later) {
        ChatState& state = later.state<ChatState>();
        if (state.chatterLeft == 0) return;
        --state.chatterLeft;
        chatter(later);
        keepChattering(later);
    });
}

void startChattering(Player& player) {
    ChatState& state = player.state<ChatState>();
    if (std::exchange(state.chattering, true)) return;
    state.chatterLeft = worldTalk.size();
    keepChattering(player);
}

TalkWorldResult talk(Player& player, const TalkWorld& request) {
    if (request.text.size() >= tooLongLine) return {4};
    if (!player.state<ChatState>().maySpeak(player.now())) return {3};
    startChattering(player);
    // Someone in the channel answers a little later: in the union's, one of its members.
    player.after(3, [channel = request.channel](Player& later) {
        const std::vector<const Townsperson*> members = unionSpeakers(later);
        if (channel == ChatChannel::guild && members.empty()) return;
        const size_t index = later.state<ChatState>().chatter++;
        const Townsperson& person =
            channel == ChatChannel::guild ? *members[index % members.size()] : townsperson(index * 4);
        later.push(TalkWorldMessage{lineOf(later, channel, person, replies[index % replies.size()])});
    });
    return {1, request.channel};
}

/// A friend whispers back a moment later.
TalkSendWhisperResult whisper(Player& player, const TalkSendWhisper& request) {
    if (!player.state<ChatState>().maySpeak(player.now())) return {2};
    player.after(2, [roleID = request.roleID](Player& later) {
        ChatState& state = later.state<ChatState>();
        state.waiting.push_back({roleID, replies[state.chatter++ % replies.size()], later.now()});
        later.push(TalkWhisperNotice{});
    });
    return {1};
}

void gag(Player& player, std::string name, bool muted) {
    auto& gags = player.state<ChatState>().gags;
    auto known = std::ranges::find(gags, name, &Vey_ChatGagData::roleName);
    if (known == gags.end()) {
        if (!muted) return;
        known = gags.insert(gags.end(), {std::move(name), {}});
    }
    if (known->isMutedNow() != muted) known->addTime(player.now());
}

TalkRecentListReply listRecentTalk(Player& player, const TalkRecentList& request) {
    TalkRecentListReply reply{request.value};
    const bool inUnion = request.value == ChatChannel::guild;
    // The union channel holds the talk of the union that the player is in now.
    const std::vector<const Townsperson*> members = unionSpeakers(player);
    const Script& script = inUnion ? unionTalk : worldTalk;
    for (const std::string& text : script) {
        const size_t index = reply.records.size();
        if (inUnion && index >= members.size()) break;
        const Townsperson& person = inUnion ? *members[index] : townsperson(index + 5);
        reply.records.push_back({request.value,
                                 {.roleName = person.name,
                                  .message = text,
                                  .location = person.city,
                                  .title = person.title,
                                  .time = timeOfLine(player.state<ChatState>().talkBegan, index),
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
                               .serverId = static_cast<uint16_t>(person.server),
                               .roleName = person.name,
                               .level = static_cast<int16_t>(person.level),
                               .content = text,
                               .title = person.title,
                               .time = timeOfLine(player.state<ChatState>().talkBegan, index),
                               .roleID = person.roleId,
                               .head = person.head,
                               .isMale = person.isMale});
    }
    if (request.value == HornKind::little) {
        const Townsperson& giver = townsperson(6);
        reply.horns.push_back({.type = HornKind::little,
                               .serverId = static_cast<uint16_t>(giver.server),
                               .roleName = giver.name,
                               .level = static_cast<int16_t>(giver.level),
                               .content = "新年快乐，红包拿好！",
                               .title = giver.title,
                               .time = player.now() - 60,
                               .roleID = giver.roleId,
                               .head = giver.head,
                               .isMale = giver.isMale,
                               .paperID = townPaper});
    }
    return reply;
}

Zan_HornData hornOf(Player& player, const TrumpetMessage& request, uint32_t paperID) {
    const Townsperson self = asTownsperson(player);
    return {.type = request.kind,
            .serverId = request.serverId,
            .roleName = self.name,
            .level = static_cast<int16_t>(self.level),
            .content = request.text,
            .title = self.title,
            .time = player.now(),
            .roleID = self.roleId,
            .head = self.head,
            .isMale = self.isMale,
            .paperID = paperID};
}

/// Every one of the horn's listeners hears it, the sender too.
TrumpetMessageResult blowHorn(Player& player, const TrumpetMessage& request) {
    const bool big = request.kind == HornKind::big;
    const uint16_t horn = request.withPaper ? (big ? bigRedPaperItem : littleRedPaperItem)
                                            : (big ? bigHornItem : littleHornItem);
    if (!takeItem(player, horn)) return {request.withPaper ? uint8_t{6} : uint8_t{2}};
    uint32_t paperID = 0;
    if (request.withPaper) {
        HornState& state = player.state<HornState>();
        paperID = state.nextPaper++;
        state.papers.push_back({request.kind,
                                {.paperId = paperID,
                                 .totalAmount = paperSum,
                                 .leftAmount = paperSum,
                                 .totalNumber = paperShares,
                                 .timestamp = player.now()}});
    }
    player.push(TrumpetNew{hornOf(player, request, paperID)});
    return {1, request.kind, paperID};
}

/// Why a red paper could not be unpacked.
enum PaperRefusal : uint8_t {
    emptied = 1,
    expired = 2,
    unknownPaper = 3,
    /// Not a refusal as such: the reply tells the share that the player took before.
    alreadyGot = 4,
};

/// A red paper can be unpacked for a day; the server forgets it a day later.
constexpr uint32_t paperLifetime = secondsPerDay, paperKept = 2 * secondsPerDay;

/// The first try takes a share; any later one tells what the player got. A paper that is gone, too old
/// or forgotten is refused with its reason.
void unpack(Player& player, const TrumpetGetBonus& request) {
    auto& papers = player.state<HornState>().papers;
    std::erase_if(papers,
                  [&](const RedPaper& red) { return player.now() - red.paper.timestamp >= paperKept; });
    const auto known =
        std::ranges::find(papers, request.paperID, [](const RedPaper& red) { return red.paper.paperId; });
    const auto refuse = [&](HornKind kind, Zan_RedPaperData told, PaperRefusal reason) {
        told.reason = reason;
        player.push(TrumpetGetBonusFailed{kind, std::move(told)});
    };
    if (known == papers.end()) return refuse(request.kind, {.paperId = request.paperID}, unknownPaper);
    Zan_RedPaperData& paper = known->paper;
    const uint32_t self = asTownsperson(player).roleId;
    if (std::ranges::find(paper.receivers, self, &PaperInfo::roleId) != paper.receivers.end())
        return refuse(known->kind, paper, alreadyGot);
    if (player.now() - paper.timestamp >= paperLifetime) return refuse(known->kind, paper, expired);
    if (paper.divied >= paper.totalNumber) return refuse(known->kind, paper, emptied);
    const uint32_t share = paper.divied + 1 == paper.totalNumber ? paper.leftAmount : paper.leftAmount / 3;
    paper.leftAmount -= share;
    ++paper.divied;
    paper.receivers.push_back(receiverOf(asTownsperson(player), share));
    // A red paper holds diamonds: what the player got goes into the wallet.
    gain(player, Currency::diamonds, share);
    player.push(TrumpetGetBonusReply{known->kind, share, paper});
}

}  // namespace

void serveChat(Server& server) {
    server.answer(listRecentTalk);
    server.answer(listRecentHorns);
    server.answer([](Player& player, const TalkGetGagList&) {
        return TalkGetGagListReply{player.state<ChatState>().gags};
    });
    server.answer(blowHorn);
    server.answer(unpack);
    for (const HornKind kind : {HornKind::little, HornKind::big}) {
        server.offerPush(kind == HornKind::big ? "big-horn" : "horn", [kind](Player& player) {
            const Townsperson& person = townsperson(9);
            player.push(TrumpetNew{{.type = kind,
                                    .serverId = static_cast<uint16_t>(person.server),
                                    .roleName = person.name,
                                    .level = static_cast<int16_t>(person.level),
                                    .content = "今晚八点公会战，大家准时上线！",
                                    .title = person.title,
                                    .time = player.now(),
                                    .roleID = person.roleId,
                                    .head = person.head,
                                    .isMale = person.isMale}});
        });
    }
    // A little red paper whose three shares the town took before the player could reach it.
    server.offerPush("red-paper-gone", [](Player& player) {
        HornState& state = player.state<HornState>();
        const Townsperson& giver = townsperson(8);
        Zan_RedPaperData paper{.paperId = state.nextPaper++,
                               .totalAmount = 300,
                               .totalNumber = 3,
                               .divied = 3,
                               .timestamp = player.now()};
        for (const size_t taker : {0, 5, 7}) paper.receivers.push_back(receiverOf(townsperson(taker), 100));
        state.papers.push_back({HornKind::little, paper});
        player.push(TrumpetNew{{.type = HornKind::little,
                                .serverId = static_cast<uint16_t>(giver.server),
                                .roleName = giver.name,
                                .level = static_cast<int16_t>(giver.level),
                                .content = "手快有，手慢无！",
                                .title = giver.title,
                                .time = player.now(),
                                .roleID = giver.roleId,
                                .head = giver.head,
                                .isMale = giver.isMale,
                                .paperID = paper.paperId}});
    });
    server.answer(talk);
    server.answer(whisper);
    server.answer([](Player& player, const TalkGagOne& request) { gag(player, request.value, true); });
    server.answer([](Player& player, const TalkUngagOne& request) { gag(player, request.value, false); });
    server.offerPush("chat-line", chatter);
    server.offerPush("chat-tricky", [](Player& player) {
        player.push(TalkWorldMessage{lineOf(player, ChatChannel::world, townsperson(22), trickyLine)});
    });
    // Another client lets its players send emoji, which this one refuses to send.
    server.offerPush("chat-emoji", [](Player& player) {
        player.push(
            TalkWorldMessage{lineOf(player, ChatChannel::world, townsperson(5), "十连出了🐉，开心🎉")});
    });
    server.offerPush("chat-again", [](Player& player) {
        player.push(
            TalkWorldMessage{lineOf(player, ChatChannel::world, townsperson(22), "我又来了，还是那句话")});
    });
    // A friend takes the player off his list, and so leaves the player's.
    server.offerPush("unfriended", [](Player& player) {
        const uint32_t roleID = townsperson(2).roleId;
        if (loseFriend(player, roleID)) player.push(FriendNotifyDelete{{FriendListKind::friends, roleID}});
    });
    server.offerPush("whisper", [](Player& player) {
        ChatState& state = player.state<ChatState>();
        state.waiting.push_back({townsperson(1).roleId, "在吗？明天一起打竞技场吧。", player.now()});
        state.waiting.push_back({townsperson(2).roleId, "体力已送，记得收。", player.now()});
        player.push(TalkWhisperNotice{});
    });
    server.answer([](Player& player, const TalkGetWhisper&) {
        return TalkGetWhisperReply{std::exchange(player.state<ChatState>().waiting, {})};
    });
}

}  // namespace sandbox
