#include "Game/social/data/Zan_MailsOperator.h"

#include "Common/Lookup.h"

void Zan_MailsOperator::insert(std::span<const sMailCell> mails) {
    // The latest arrival of an id goes in front, where it outlasts the others.
    mails_.insert(mails_.begin(), mails.rbegin(), mails.rend());
    std::ranges::stable_sort(mails_, std::greater(), &sMailCell::mailID);
    const auto replaced = std::ranges::unique(mails_, {}, &sMailCell::mailID);
    mails_.erase(replaced.begin(), replaced.end());
}

void Zan_MailsOperator::insertHist(std::span<const MailReportRecord> reports) {
    insert(std::vector<sMailCell>(reports.begin(), reports.end()));
}

void Zan_MailsOperator::remove(uint64_t mailID) {
    std::erase_if(mails_, [&](const sMailCell& mail) { return mail.mailID == mailID; });
}

const sMailCell* Zan_MailsOperator::query(uint64_t mailID) const {
    return findBy(mails_, &sMailCell::mailID, mailID);
}
