// The protocols of the mails and of the battle reports.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/social/data/sMailCell.h"

// The tables count from 1 but MailUnreadCounts, like any vector, from 0, so the count of table 3
// is at index 2.
enum kmMailsTable : uint8_t {
    kmMailsTableSystem = 1,
    kmMailsTablePerson = 2,
    /// Friend requests and invitations.
    kmMailsTableFriend = 3,
    /// The arena's and the championship's reports.
    kmMailsTableBattle = 4,
    kmMailsTableBattle2 = 5,
};

/// Of the tables in order, from the first on.
using MailUnreadCounts = std::vector<uint8_t>;

// Differs from MailIdThenTable only in the order in which the fields pass through io. Both have
// the same field names, so code that sets them by name compiles with either, and a protocol given
// the wrong template would go unnoticed until its bytes are read.
template <MessageId Id>
struct MailTableThenId {
    static constexpr MessageId id = Id;
    kmMailsTable table{};
    uint64_t mailID = 0;
    void fields(auto& io) { io(table, mailID); }
};

template <MessageId Id>
struct MailIdThenTable {
    static constexpr MessageId id = Id;
    uint64_t mailID = 0;
    kmMailsTable table{};
    void fields(auto& io) { io(mailID, table); }
};

// Mails.

/// With the newest id that the client holds, or 0.
using MailInfo = MailTableThenId<11401>;

// With a result other than 1 nothing follows the result, and the other fields keep their defaults.
// An empty list of mails therefore says nothing unless the result is checked first.
struct MailInfoReply {
    static constexpr MessageId id = 11402;
    uint8_t result = 0;
    kmMailsTable table{};
    /// 1 empties the table first.
    uint8_t replace = 0;
    std::vector<sMailCell> mails;
    MailUnreadCounts unread;

    void fields(auto& io) {
        // Has to pass through io on its own and first: when reading, the condition below tests the
        // value that has just arrived.
        io(result);
        if (result == 1) io(table, replace, mails, unread);
    }
};

/// With the oldest id that the client holds.
using MailMore = MailTableThenId<11430>;

// Shaped like MailInfoReply but without the replace flag, so it has no way to ask for the table to
// be emptied.
struct MailMoreReply {
    static constexpr MessageId id = 11431;
    uint8_t result = 0;
    kmMailsTable table{};
    std::vector<sMailCell> mails;
    MailUnreadCounts unread;

    void fields(auto& io) {
        io(result);
        if (result == 1) io(table, mails, unread);
    }
};

using MailUnreadNum = EmptyMessage<11420>;
using MailUnreadNumReply = ValueMessage<11421, MailUnreadCounts>;

using MailDrawReward = ValueMessage<11406, uint64_t>;

struct MailDrawRewardResult : ResultMessage<11407> {
    static constexpr uint8_t mailGone = 2;
    static constexpr uint8_t noRoom = 3;
};

using MailDelete = MailIdThenTable<11408>;
using MailDeleteResult = ResultMessage<11409>;

struct sNewMail {
    std::string content;
    /// 0 when only the name is known.
    uint32_t targetID = 0;
    std::string targetName;
    // The content goes last although it is declared first. Positional initialisation follows the
    // declaration, the message follows this line.
    void fields(auto& io) { io(targetID, targetName, content); }
};

using MailNew = RecordMessage<11410, sNewMail>;

struct MailNewResult : ResultMessage<11411> {
    static constexpr uint8_t blocked = 6;
};

using MailAgreeFriend = ValueMessage<11440, uint64_t>;
using MailAgreeFriendResult = ResultMessage<11441>;
/// A friend request has been refused. It does not say which.
using FriendRemoveRequest = EmptyMessage<11748>;

enum class MailInviteAnswer : int8_t { accept = 1, refuse = 2 };

// Accepting and refusing share this one message and differ in the answer alone. A default answer
// is 0, which is neither of the two, so it has to be set.
struct MailInviteOperate {
    static constexpr MessageId id = 11444;
    uint64_t mailID = 0;
    MailInviteAnswer answer{};
    void fields(auto& io) { io(mailID, answer); }
};

using MailInviteOperateResult = ResultMessage<11445>;

// The text ids do not run along with the results (3 has 50000071, 4 has 50000086), so they are
// listed one by one instead of being added to a base as TrumpetMessageResult does.
inline constexpr ResultText mailInviteTexts[] = {
    {1, TextId{"50000069"}},  {2, TextId{"50000070"}},           {3, TextId{"50000071"}},
    {4, TextId{"50000086"}},  {5, TextId{"50000087"}},           {7, TextId{"50000089"}},
    {10, TextId{"50000090"}}, {otherResult, TextId{"50000088"}},
};

// Battle reports.

using HistGetList = MailTableThenId<11501>;

// Unlike MailInfoReply this has no result to check, and it brings a single unread count instead of
// a list of them.
struct HistGetListReply {
    static constexpr MessageId id = 11502;
    kmMailsTable table{};
    bool replace = false;
    std::vector<MailReportRecord> reports;
    uint16_t unread = 0;
    void fields(auto& io) { io(table, replace, reports, unread); }
};

using HistMore = MailIdThenTable<11510>;

struct HistMoreReply {
    static constexpr MessageId id = 11511;
    kmMailsTable table{};
    std::vector<MailReportRecord> reports;
    uint16_t unread = 0;
    void fields(auto& io) { io(table, reports, unread); }
};

using HistReplay = MailIdThenTable<11520>;

struct HistReplayResult {
    static constexpr MessageId id = 11521;
    uint8_t result = 0;
    uint16_t fightCount = 0;
    sc_fight fight;

    void fields(auto& io) {
        io(result);
        if (result == 1) io(fightCount);
        // A result of 1 with a fightCount of 0 ends after the count and leaves the fight at its
        // defaults, so both have to be checked before the fight is used. However high the count,
        // only one fight follows.
        if (result == 1 && fightCount != 0) io(fight);
    }
};

struct HistUnreadNum {
    static constexpr MessageId id = 11531;
    kmMailsTable table{};
    uint16_t unread = 0;
    void fields(auto& io) { io(table, unread); }
};
