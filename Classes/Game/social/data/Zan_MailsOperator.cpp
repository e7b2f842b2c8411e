#include "Game/social/data/Zan_MailsOperator.h"

#include "Common/Lookup.h"

void Zan_MailsOperator::insert(std::span<const sMailCell> mails) {
    // The latest arrival of an id goes in front, where it outlasts the others.
    mails_.insert(mails_.begin(), mails.rbegin(), mails.rend());
    order();
}

void Zan_MailsOperator::insertHist(std::span<const MailReportRecord> reports) {
    mails_.insert(mails_.begin(), reports.rbegin(), reports.rend());
    order();
}

// The ids are ordered, and each mail moved once to its place, so that thousands of mails are not moved at
// every step of the sort.
void Zan_MailsOperator::order() {
    std::vector<std::pair<uint64_t, size_t>> places;
    places.reserve(mails_.size());
    for (size_t at = 0; at < mails_.size(); ++at) places.emplace_back(mails_[at].mailID, at);
    std::ranges::stable_sort(places, std::greater(), &std::pair<uint64_t, size_t>::first);
    std::vector<sMailCell> ordered;
    ordered.reserve(places.size());
    for (const auto& [mailID, at] : places) {
        if (ordered.empty() || ordered.back().mailID != mailID) ordered.push_back(std::move(mails_[at]));
    }
    mails_ = std::move(ordered);
}

void Zan_MailsOperator::remove(uint64_t mailID) {
    std::erase_if(mails_, [&](const sMailCell& mail) { return mail.mailID == mailID; });
}

const sMailCell* Zan_MailsOperator::query(uint64_t mailID) const {
    return findBy(mails_, &sMailCell::mailID, mailID);
}
