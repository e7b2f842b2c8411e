// One mail or battle report.
#pragma once

#include "Game/ui/data/ParamListParser.h"

enum class MailKind : uint8_t {
    none = 0,
    notice = 1,
    reward = 2,
    friendRequest = 3,
    /// Shown with accept and refuse buttons that do nothing.
    request = 4,
    /// A personal mail that is shown under its sender's name.
    signedLetter = 5,
    letter = 6,
    /// A report whose value is a number for its text.
    rankReport = 7,
    /// A report whose value is an item template.
    itemReport = 8,
    invitation = 9,
};

struct sMailReward {
    /// By template id.
    using Amounts = std::map<uint16_t, uint32_t>;

    Amounts items;
    Amounts monsters;

    bool empty() const { return items.empty() && monsters.empty(); }

    void fields(auto& io) {
        for (Amounts* amounts : {&items, &monsters}) {
            // By way of a list, since a repeated id keeps its first amount.
            std::vector<std::pair<uint16_t, uint32_t>> entries(amounts->begin(), amounts->end());
            io(entries);
            if (io.reading) *amounts = Amounts(entries.begin(), entries.end());
        }
    }
};

/// The bits of a battle report's flags.
namespace ReportFlag {
inline constexpr uint8_t ranked = 1 << 4;
inline constexpr uint8_t itemLost = 1 << 5;
inline constexpr uint8_t attackerWon = 1 << 6;
/// The opponent was the attacker.
inline constexpr uint8_t defended = 1 << 7;
}  // namespace ReportFlag

struct sMailCell {
    uint64_t mailID = 0;
    MailKind kind = MailKind::none;
    /// 0 for the system. A report's sender is the opponent.
    uint32_t senderID = 0;
    std::string senderName;
    /// Shown when there is no template.
    std::string content;
    uint32_t time = 0;
    uint16_t templateID = 0;
    ParamListParser params;
    sMailReward reward;
    uint32_t head = 0;
    uint8_t sex = 0;

    // Of a battle report.
    uint8_t flags = 0;
    uint16_t value = 0;

    bool canStrikeBack() const {
        if (kind == MailKind::itemReport) return flags & ReportFlag::itemLost;
        return kind == MailKind::rankReport && flags & ReportFlag::defended &&
               flags & ReportFlag::attackerWon;
    }

    void fields(auto& io) {
        uint16_t rewardCount = !reward.empty();
        io(mailID, kind, senderID, senderName, content, time, templateID, params, rewardCount);
        if (rewardCount != 0) io(reward);
        io(head, sex);
    }
};

/// A battle report as it travels. Its flags also choose its kind and its template.
struct MailReportRecord : sMailCell {
    void fields(auto& io) {
        io(mailID, flags, senderName, senderID, time, value);
        if (!io.reading) return;
        kind = flags & ReportFlag::ranked ? MailKind::rankReport : MailKind::itemReport;
        templateID = flags;
    }
};
