/*
 * Measures how the chat copes with many lines: how long it takes to open, and whether objects or
 * the private history file keep growing. Each figure starts a game of its own and feeds it encoded
 * server messages through SocketClient::deliver, the way real replies are handled. The two growth
 * figures first send 100 messages and compare with the state after 1,000 more, so only what goes
 * on growing counts.
 */
#include <filesystem>

#include "Common/net/SocketClient.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/view/chat/Zan_LayerChatMain.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "engine/platform/Files.h"
#include "sandbox/Player.h"

namespace {

/// A friend of the veteran's in the sandbox.
constexpr uint32_t friendID = 1000101;

// The number in the text is also the time, so later lines are newer. Seven speakers take turns,
// with name and role matching: index 9 is 路人2 with role 2002.
void say(ChatChannel channel, size_t count, uint64_t first) {
    TalkRecentListReply reply{channel};
    for (size_t index = 0; index < count; ++index) {
        reply.records.push_back(
            {channel,
             {.roleName = "路人" + std::to_string(index % 7),
              .message = "第" + std::to_string(first + index) + "句：今天的副本打完了吗？",
              .time = first + index,
              .roleID = static_cast<uint32_t>(2000 + index % 7)}});
    }
    SocketClient::deliver({TalkRecentListReply::id, sandbox::encode(reply)});
}

void push(size_t count) {
    for (size_t index = 0; index < count; ++index) {
        const TalkWorldMessage line{{ChatChannel::world,
                                     {.roleName = "路人" + std::to_string(index % 7),
                                      .message = "推送第" + std::to_string(index) + "句",
                                      .time = serverTime(),
                                      .roleID = static_cast<uint32_t>(3000 + index % 7)}}};
        // Delivered one by one, unlike the single list in say, so that each line goes through the
        // handling of a new message.
        SocketClient::deliver({TalkWorldMessage::id, sandbox::encode(line)});
    }
}

/// From the window's creation to its first redraw.
bench::Work openingWith(size_t lines) {
    return [lines](benchmark::State& state) {
        bench::Playing game;
        game.step("start veteran");
        say(ChatChannel::world, lines, 1);
        say(ChatChannel::guild, lines, 1);
        for (auto _ : state) {
            openChat(ChatChannel::world);
            game.step("wait 0.02");
            // Each round has to begin with the chat closed, so closing it is part of the measured
            // time.
            game.step("tap onCloseClick");
        }
    };
}

const bench::Ratio opening("Opening the chat with 50 lines per channel / with 5", openingWith(50),
                           openingWith(5), 3);

/// With the chat open on the world channel, which shows every line that comes.
double objectsAfterPushes() {
    bench::Playing game;
    game.step("start veteran");
    openChat(ChatChannel::world);
    push(100);
    // Gives the game time to finish with the pushed lines, so that both counts are taken at rest.
    game.step("wait 0.5");
    const int before = engine::Object::liveCount();
    push(1000);
    game.step("wait 0.5");
    return std::abs(engine::Object::liveCount() - before);
}

const bench::Count objects("1000 pushed chat lines: objects more or fewer than after 100", objectsAfterPushes,
                           20);

// file_size throws when the file is missing, so whispers must have been delivered first.
uintmax_t historySize() {
    const auto uid = Zan_RoleData::getInstance()->getUID();
    return std::filesystem::file_size(engine::files().getWritableFolder() + "/" + std::to_string(uid) +
                                      "SiLiaoChatlist.xml");
}

void whisper(size_t count) {
    for (size_t index = 0; index < count; ++index) {
        const TalkGetWhisperReply reply{
            {{friendID, "第" + std::to_string(index) + "句悄悄话", serverTime()}}};
        SocketClient::deliver({TalkGetWhisperReply::id, sandbox::encode(reply)});
    }
}

double historyGrowth() {
    bench::Playing game;
    game.step("start veteran");
    whisper(100);
    const double before = static_cast<double>(historySize());
    whisper(1000);
    // If every whisper were kept, 1,100 against 100 would give about 11.
    return static_cast<double>(historySize()) / before;
}

const bench::Count history("1000 whispers: the history file's size / its size after 100", historyGrowth, 1.1);

}  // namespace
