// One mail or battle report.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

/// Amounts by template id, each id once and in the order of the ids. A sorted list, since a reward may
/// name thousands, which a tree would take from the heap one by one.
class MailAmounts {
public:
    using Entry = std::pair<uint16_t, uint32_t>;
    using value_type = Entry;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = const_iterator;

    MailAmounts() = default;
    MailAmounts(std::initializer_list<Entry> entries) : MailAmounts(std::vector<Entry>(entries)) {}
    /// A repeated id keeps its first amount.
    explicit MailAmounts(std::vector<Entry> entries) : entries_(std::move(entries)) {
        if (!std::ranges::is_sorted(entries_, {}, &Entry::first)) order();
        const auto repeated = std::ranges::unique(entries_, {}, &Entry::first);
        entries_.erase(repeated.begin(), repeated.end());
    }

    bool operator==(const MailAmounts&) const = default;
    /// 0 for an id that was not there.
    uint32_t& operator[](uint16_t id) {
        const auto place = std::ranges::lower_bound(entries_, id, {}, &Entry::first);
        if (place != entries_.end() && place->first == id) return place->second;
        return entries_.insert(place, {id, 0})->second;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    /// By id, a repeated id's first entry first. A mail's few entries are moved into place, where a sort
    /// would take a buffer from the heap for each of a list's thousands of mails; many, as a garbled count
    /// asks for in each of many mails, are taken in one pass over the ids, their repeats dropped.
    void order() {
        constexpr size_t fewEntries = 32;
        if (entries_.size() <= fewEntries) {
            for (auto next = entries_.begin() + 1; next != entries_.end(); ++next) {
                const auto place =
                    std::ranges::upper_bound(entries_.begin(), next, next->first, {}, &Entry::first);
                std::rotate(place, next, next + 1);
            }
            return;
        }
        constexpr uint32_t none = UINT32_MAX;
        std::vector<uint32_t> firstOfId(size_t{UINT16_MAX} + 1, none);
        for (auto at = static_cast<uint32_t>(entries_.size()); at-- > 0;) firstOfId[entries_[at].first] = at;
        std::vector<Entry> ordered;
        for (const uint32_t at : firstOfId) {
            if (at != none) ordered.push_back(entries_[at]);
        }
        entries_ = std::move(ordered);
    }

    std::vector<Entry> entries_;
};

struct sMailReward {
    using Amounts = MailAmounts;

    Amounts items;
    Amounts monsters;

    bool empty() const { return items.empty() && monsters.empty(); }

    void fields(auto& io) {
        for (Amounts* amounts : {&items, &monsters}) {
            std::vector<Amounts::Entry> entries;
            if (!io.reading) entries = amounts->entries();
            io(entries);
            if (io.reading) *amounts = Amounts(std::move(entries));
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
