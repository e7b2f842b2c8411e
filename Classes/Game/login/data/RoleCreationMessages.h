// The messages by which a new account gets its trainer and its first monster.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/battle/data/FightReward.h"

/// The results of the name check and of the creation.
struct RoleCreation {
    // The values run from failed = 0 and done = 1 to hasRole = 6. They are wire values, so a new
    // one goes at the end.
    enum : uint8_t { failed, done, unknownError, nameInUse, illegalCharacters, wrongLength, hasRole };
};

using RoleNameCheck = ValueMessage<10016, std::string>;
using RoleNameCheckResult = ResultMessage<10017>;

// accountCreateFailures takes over these three rows by index. A row added, removed or moved here
// has to be followed there.
inline constexpr ResultText roleNameFailures[] = {
    {RoleCreation::nameInUse, "角色名称已经被使用"},
    {RoleCreation::illegalCharacters, "非法字符"},
    {RoleCreation::wrongLength, "角色名称长度为1~8个汉字"},
};

struct AccountCreate {
    static constexpr MessageId id = 10003;
    std::string name;
    uint8_t sex = 0;
    void fields(auto& io) { io(name, sex); }
};

using AccountCreateResult = ResultMessage<10004>;

// There is no row for done, which is not a failure. The rows 3, 4 and 5 come from
// roleNameFailures, so both tables show the same text for a bad name.
inline constexpr ResultText accountCreateFailures[] = {
    {RoleCreation::failed, "创建失败"},
    {RoleCreation::unknownError, "未知错误"},
    roleNameFailures[0],
    roleNameFailures[1],
    roleNameFailures[2],
    {RoleCreation::hasRole, "用户已经创建角色"},
};

/// The starter's template id.
using RoleSelectGer = ValueMessage<10182, uint16_t>;

struct RoleSelectGerResult {
    static constexpr MessageId id = 10183;
    // Starts at 1, so the default result of 0 is not a success. unknownError is 4 here but 2 in
    // RoleCreation: the two sets of codes must not be mixed.
    enum : uint8_t { done = 1, alreadyReceived, notOffered, unknownError };
    uint8_t result = 0;
    void fields(auto& io) { io(result); }
};

inline constexpr ResultText roleSelectGerFailures[] = {
    {RoleSelectGerResult::alreadyReceived, "已经领取过了."},
    {RoleSelectGerResult::notOffered, "该精灵不能领取."},
    {RoleSelectGerResult::unknownError, "未知错误."},
};

struct RoleDemoFight {
    static constexpr MessageId id = 10184;
    uint8_t kind = 1;
    void fields(auto& io) { io(kind); }
};

struct RoleDemoFightReply {
    static constexpr MessageId id = 10185;
    static constexpr uint8_t fought = 1;

    uint8_t result = 0;
    sc_fight fight;
    p_reward reward;

    void fields(auto& io) {
        io(result);
        // The fight and the reward are in the message only when result is 1, so result goes first.
        // reward.stars follows as a value of its own, after the reward.
        if (result == fought) io(fight, reward, reward.stars);
    }
};
