// The game server's version check and account login.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"

// In this header each fields() passes the members to io in wire order, so reordering its arguments
// changes the message itself.
struct VersionCheck {
    static constexpr MessageId id = 12301;
    std::string version;
    void fields(auto& io) { io(version); }
};

struct VersionCheckResult {
    static constexpr MessageId id = 12302;
    // Zero is the default, so a reply that was never filled in is neither accepted nor a demand to
    // update.
    enum class Result : uint8_t { none = 0, accepted = 1, mustUpdate = 2 };
    Result result = Result::none;
    void fields(auto& io) { io(result); }
};

struct AccountLogin {
    static constexpr MessageId id = 10001;
    uint32_t accountId = 0;
    uint32_t validTime = 0;
    std::string accountName;
    std::string ticket;
    std::string macAddress;
    uint16_t serverId = 0;
    std::string deviceId;
    uint16_t source = 0;
    void fields(auto& io) {
        io(accountId, validTime, accountName, ticket, macAddress, serverId, deviceId, source);
    }
};

struct AccountLoginResult {
    static constexpr MessageId id = 10002;
    // The codes count up from 1: wrongKey is 2, expiredKey 3, banned 4, serverFull 5. The default
    // result of 0 is none of them. A new code belongs at the end, or the later ones shift.
    enum : uint16_t { accepted = 1, wrongKey, expiredKey, banned, serverFull };
    /// The invite state with which role creation asks for a code.
    static constexpr uint8_t asksForInviteCode = 2;

    uint16_t result = 0;
    uint8_t hasRole = 0;
    uint8_t hasStarter = 0;
    uint8_t inviteState = 0;

    void fields(auto& io) {
        io(result);
        // The condition reads result, so result has to pass through io first. On a refusal the
        // three flags are not part of the message and keep their 0.
        if (result == accepted) io(hasRole, hasStarter, inviteState);
    }
};

// A new refusal code needs a row here and another in reconnectLoginFailures, which holds literal
// texts instead of text ids.
inline constexpr ResultText accountLoginFailures[] = {
    {AccountLoginResult::wrongKey, TextId{"10000043"}},
    {AccountLoginResult::expiredKey, TextId{"10000044"}},
    {AccountLoginResult::banned, TextId{"10000045"}},
    {AccountLoginResult::serverFull, TextId{"10000046"}},
    {otherResult, TextId{"10000047"}},
};

/// In place of the failure that a server under maintenance answers with.
inline constexpr std::string_view serverUnderMaintenance = "服务器正在维护中，请稍后再试或选择其他服务器";

inline constexpr ResultText reconnectLoginFailures[] = {
    {AccountLoginResult::wrongKey, "key错误请重试."},
    {AccountLoginResult::expiredKey, "key超时请重试."},
    {AccountLoginResult::banned, "帐号被封禁."},
    {AccountLoginResult::serverFull, "服务器人数已满,请稍后重试"},
    {otherResult, "服务器验证失败,请重试."},
};
