// The messages of the trainer's own pages: renaming, the head portrait and gift codes.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Zan_RewardData.h"

// Renaming.

enum class RenameKind : uint8_t { none = 0, trainer = 1, ownUnion = 2 };

struct RoleChgName {
    static constexpr MessageId id = 14400;
    RenameKind kind = RenameKind::none;
    std::string name;
    void fields(auto& io) { io(kind, name); }
};

struct RoleChgNameResult {
    static constexpr MessageId id = 14401;
    static constexpr uint8_t nameTaken = 3;
    static constexpr uint8_t tooFewCards = 7;
    RenameKind kind = RenameKind::none;
    uint8_t result = 0;
    void fields(auto& io) { io(kind, result); }

    /// Unlike most replies, this one says so with 0.
    bool succeeded() const { return result == 0; }
};

inline constexpr ResultText roleChgNameFailures[] = {
    {1, TextId{"60000001"}}, {2, TextId{"60000002"}}, {3, TextId{"60000003"}}, {4, TextId{"60000005"}},
    {5, TextId{"60000006"}}, {6, TextId{"60000007"}}, {7, TextId{"60000008"}},
};
/// Takes the place of result 3's text when it is the union's name.
inline constexpr TextId unionNameTaken{"60000004"};

using RoleChgNameFreeTimes = ValueMessage<14402, RenameKind>;
struct RoleChgNameFreeTimesReply {
    static constexpr MessageId id = 14403;
    RenameKind kind = RenameKind::none;
    uint8_t freeTimes = 0;
    /// The rename card's template, then the number that a paid rename costs.
    std::vector<uint16_t> needItem;
    void fields(auto& io) { io(kind, freeTimes, needItem); }
};

// The head portrait.

using RoleChangeHead = ValueMessage<10157, uint32_t>;
struct RoleChangeHeadResult {
    static constexpr MessageId id = 10158;
    uint8_t result = 0;
    uint32_t head = 0;
    void fields(auto& io) { io(result, head); }

    bool succeeded() const { return result == 1; }
};

inline constexpr ResultText roleChangeHeadFailures[] = {
    {2, "头像不存在"},
    {3, "请选择2星以上精灵头像"},
    {otherResult, "未知错误"},
};

// Gift codes.

using GiftRequest = ValueMessage<12201, std::string>;
struct GiftRequestResult {
    static constexpr MessageId id = 12202;
    static constexpr uint8_t granted = 1;
    /// Its text is followed by the code.
    static constexpr uint8_t alreadyReceived = 4;
    uint8_t result = 0;
    Zan_RewardData reward;
    void fields(auto& io) {
        io(result);
        if (result == granted) io(wire::Unused{2}, reward);
    }
};

inline constexpr ResultText giftRequestFailures[] = {
    {2, "此礼物码已经被使用！"},
    {3, "礼品码无效"},
    {4, "您已经获得过"},
    {5, "未知错误"},
    {6, "请求超时"},
    {7, "当前服务器不可使用"},
    {8, "已使用与此类型互斥的礼品码"},
    {9, "不在可使用期限内"},
    {otherResult, "检查网络"},
};
