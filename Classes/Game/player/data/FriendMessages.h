// The friends protocol. To "send" energy is to make a gift; to "give" is to collect the friends' gifts.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/player/data/HomeSteadFriendPushes.h"
#include "Game/player/data/Zan_DataFriend.h"

// Sent ahead of the data in several messages, where it also decides the layout of what follows.
enum class FriendListKind : uint8_t { friends = 1, enemies = 2 };

using FriendGetList = ValueMessage<11701, FriendListKind>;

struct FriendGetListReply {
    static constexpr MessageId id = 11702;
    FriendListKind kind{};
    std::vector<Zan_DataFriend> people;
    uint8_t collectsLeft = 0;
    uint8_t collectLimit = 0;

    void fields(auto& io) {
        io(kind);
        // The kind has to pass first, as it tells whether a list follows. With a value other than
        // these two, the counts come directly after it.
        if (kind == FriendListKind::friends || kind == FriendListKind::enemies) io(people);
        io(collectsLeft, collectLimit);
    }
};

using FriendGetAddList = EmptyMessage<11706>;
using FriendGetAddListReply = ValueMessage<11707, std::vector<FriendSearchRecord>>;
/// By name.
using FriendExplore = ValueMessage<11720, std::string>;
using FriendExploreReply = ValueMessage<11721, std::vector<FriendSearchRecord>>;

using FriendAdd = ValueMessage<11708, uint32_t>;
using FriendAddResult = ResultMessage<11709>;

inline constexpr ResultText friendAddTexts[] = {
    {1, "成功发送邀请."}, {2, "已经是您的好友."},   {3, "邀请失败,未知原因."},
    {4, "你的好友已满."}, {5, "已经发送过邀请了."},
};

struct FriendListEntry {
    // The request, the push and a successful result all carry this pair, so a change to its fields
    // changes three messages.
    FriendListKind kind{};
    uint32_t roleID = 0;
    void fields(auto& io) { io(kind, roleID); }
};

using FriendDelete = RecordMessage<11730, FriendListEntry>;
/// Someone has removed the player.
using FriendNotifyDelete = RecordMessage<11732, FriendListEntry>;

struct FriendDeleteResult {
    static constexpr MessageId id = 11731;
    uint8_t result = 0;
    FriendListEntry deleted;

    void fields(auto& io) {
        io(result);
        // Only result 1 brings the entry. After another code a newly made message keeps role 0
        // here, so check the result before using it.
        if (result == 1) io(deleted);
    }
};

inline constexpr ResultText friendDeleteTexts[] = {{1, "删除成功."}, {otherResult, "删除失败,未知原因."}};

struct FriendNew {
    static constexpr MessageId id = 11740;
    FriendListKind kind{};
    Zan_DataFriend person;

    void fields(auto& io) {
        io(kind);
        // A friend comes as the full record, an enemy in the short form, and another kind brings
        // no person. Fields outside the short form keep their defaults when an enemy is read.
        if (kind == FriendListKind::friends) io(person);
        if (kind == FriendListKind::enemies) person.shortFields(io);
    }
};

using FriendSendEnergy = ValueMessage<11741, uint32_t>;

struct FriendSendEnergyResult {
    static constexpr MessageId id = 11742;
    uint8_t result = 0;
    uint32_t roleID = 0;

    void fields(auto& io) {
        io(result);
        // Success is 1 here, while FriendGiveEnergyResult reports it as 0.
        if (result == 1) io(roleID);
    }
};

inline constexpr ResultText friendSendEnergyTexts[] = {
    {1, "赠送体力成功"}, {2, "对方已经不是你的好友"}, {3, "不可赠送"}};

/// This friend has made a gift.
using FriendSendEnergyMe = ValueMessage<11743, uint32_t>;

using FriendGiveEnergy = ValueMessage<11744, std::vector<uint32_t>>;
using FriendGiveAllEnergy = AnsweredBy<EmptyMessage<11747>, 11745>;

struct FriendGiveEnergyResult {
    static constexpr MessageId id = 11745;
    /// 0 on success.
    uint8_t result = 0;
    std::vector<uint32_t> roleIDs;
    // Not read after a refusal, so it stays empty in a newly made message.
    std::optional<uint8_t> collectsLeft;

    // Decides whether the ids and the count are on the wire. Only 1 to 4 refuse; 0, but also a
    // code such as 5, makes the reader go on to them.
    bool refused() const { return result >= 1 && result <= 4; }

    void fields(auto& io) {
        io(result);
        if (!refused()) io(roleIDs, collectsLeft);
    }
};

// Covers the codes that refused() accepts; a new refusal code needs both a text here and a wider
// range there.
inline constexpr ResultText friendGiveEnergyFailures[] = {
    {1, "体力值已满"}, {2, "领取对象错误"}, {3, "没有可领取的体力"}, {4, "领取体力次数达到上限"}};

struct FriendGiveEnergyMe {
    static constexpr MessageId id = 11746;
    uint32_t roleID = 0;
    FriendGiftState state{};
    void fields(auto& io) { io(roleID, state); }
};
