// The chat protocol: the public channels, whispers and the mute list.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/social/data/Zan_ChatData.h"

/// A message of a public channel. The two texts stand in for what a list cuts off.
struct TalkRecord {
    ChatChannel channel{};
    Zan_ChatData line{.roleName = "unknow role", .message = "unknow message"};

    void fields(auto& io) {
        uint8_t sex = line.isMale;
        io(channel, line.roleName, line.message, line.title, line.time, line.roleID, line.familyTitle,
           line.location, line.head, sex, line.vip);
        if (io.reading) line.isMale = sex == 1;
    }
};

struct TalkWorld {
    static constexpr MessageId id = 12601;
    ChatChannel channel{};
    std::string text;
    void fields(auto& io) { io(channel, text); }
};

struct TalkWorldResult {
    static constexpr MessageId id = 12602;
    uint8_t result = 0;
    ChatChannel channel{};

    void fields(auto& io) {
        io(result);
        if (result == 1) io(channel);
    }
};

inline constexpr ResultText talkFailures[] = {
    {2, "钻石不足"}, {3, "说话太快了"}, {4, "内容太长了"}, {5, "等级太低，未解锁该功能"}, {6, "被GM禁言了"},
};

using TalkWorldMessage = RecordMessage<12603, TalkRecord>;

// By role name. The client does not wait for an answer to either.
using TalkGagOne = ValueMessage<12604, std::string>;
using TalkUngagOne = ValueMessage<12605, std::string>;

using TalkGetGagList = EmptyMessage<12606>;
using TalkGetGagListReply = ValueMessage<12607, std::vector<Vey_ChatGagData>>;

using TalkRecentList = ValueMessage<12608, ChatChannel>;

struct TalkRecentListReply {
    static constexpr MessageId id = 12609;
    ChatChannel channel{};
    std::vector<TalkRecord> records;

    /// Unlike other lists, this one keeps the record in which it is cut short.
    template <class Io>
    void fields(Io& io) {
        if constexpr (Io::reading) {
            uint16_t count = 0;
            io(channel, count);
            while (records.size() < count && io.complete()) io(records.emplace_back());
        } else {
            io(channel, records);
        }
    }
};

struct TalkSendWhisper {
    static constexpr MessageId id = 12610;
    uint32_t roleID = 0;
    std::string text;
    void fields(auto& io) { io(roleID, text); }
};

struct TalkSendWhisperResult {
    static constexpr MessageId id = 12611;
    uint8_t result = 0;

    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::Unused{1});
    }
};

inline constexpr ResultText whisperFailures[] = {{2, "发送失败!"}};

struct TalkWhisper {
    uint32_t roleID = 0;
    std::string text;
    uint64_t time = 0;
    void fields(auto& io) { io(roleID, text, time); }
};

using TalkGetWhisper = EmptyMessage<12612>;
using TalkGetWhisperReply = ValueMessage<12613, std::vector<TalkWhisper>>;
/// Whispers are waiting.
using TalkWhisperNotice = EmptyMessage<12615>;
