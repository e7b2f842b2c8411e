// Horns, the paid broadcasts, and the red papers that they can carry for others to unpack in shares.
#pragma once

#include "Common/net/Wire.h"
#include "Game/items/data/HornKind.h"

struct Zan_HornData {
    HornKind type{};
    uint16_t serverId = 0;
    std::string roleName;
    int16_t level = 0;
    std::string content;
    uint8_t title = 0;
    uint64_t time = 0;
    uint32_t roleID = 0;
    uint32_t head = 0;
    bool isMale = true;
    /// 0 for a plain horn.
    uint32_t paperID = 0;

    bool operator==(const Zan_HornData&) const = default;

    void fields(auto& io) {
        io(type, serverId, roleName, level, content, title, time, roleID, head, isMale, paperID);
    }
};

/// One receiver of a red paper.
struct PaperInfo {
    uint16_t serverId = 0;
    uint32_t roleId = 0;
    std::string roleName;
    uint32_t amount = 0;
    void fields(auto& io) { io(serverId, roleId, roleName, amount); }
};

struct Zan_RedPaperData {
    // These two come ahead of the record, in the reply.
    uint32_t paperId = 0;
    /// Why it could not be unpacked; 0 if it could.
    uint8_t reason = 0;

    uint32_t totalAmount = 0;
    uint32_t leftAmount = 0;
    /// The shares, and how many of them are unpacked.
    uint16_t totalNumber = 0;
    uint16_t divied = 0;
    uint32_t timestamp = 0;
    std::vector<PaperInfo> receivers;

    void fields(auto& io) { io(totalAmount, leftAmount, totalNumber, divied, timestamp, receivers); }
};

struct TrumpetMessage {
    static constexpr MessageId id = 14501;
    HornKind kind{};
    uint16_t serverId = 0;
    std::string text;
    bool withPaper = false;
    void fields(auto& io) { io(kind, serverId, text, withPaper); }
};

struct TrumpetMessageResult {
    static constexpr MessageId id = 14502;
    uint8_t result = 0;
    HornKind kind{};
    uint32_t paperID = 0;

    /// What to tell the player when the result is not 1.
    std::string failureText() const;

    void fields(auto& io) {
        io(result);
        if (result == 1) io(kind, paperID);
    }
};

using TrumpetNew = RecordMessage<14503, Zan_HornData>;

using TrumpetRecentList = AnsweredBy<ValueMessage<14504, HornKind>, 14509>;

struct TrumpetRecentListReply {
    static constexpr MessageId id = 14509;
    HornKind kind{};
    /// The oldest first.
    std::vector<Zan_HornData> horns;
    void fields(auto& io) { io(kind, horns); }
};

/// Answered by TrumpetGetBonusReply, or by TrumpetGetBonusFailed.
struct TrumpetGetBonus {
    static constexpr MessageId id = 14510;
    static constexpr MessageId answers[] = {14511, 14512};
    HornKind kind{};
    uint32_t paperID = 0;
    void fields(auto& io) { io(kind, paperID); }
};

struct TrumpetGetBonusFailed {
    static constexpr MessageId id = 14511;
    HornKind kind{};
    Zan_RedPaperData paper;
    void fields(auto& io) { io(kind, paper.paperId, paper.reason, paper); }
};

struct TrumpetGetBonusReply {
    static constexpr MessageId id = 14512;
    HornKind kind{};
    /// The player's share.
    uint32_t amount = 0;
    Zan_RedPaperData paper;
    void fields(auto& io) { io(kind, paper.paperId, amount, paper); }
};
