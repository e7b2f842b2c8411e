/*
 * Keeps one table of mails sorted and without repeats. Each insert puts its batch in front in
 * reverse and then calls order(), which sorts by id and drops the repeats, so query() and remove()
 * deal with one entry to an id.
 */
#include "Game/social/data/Zan_MailsOperator.h"

#include <algorithm>
#include <functional>

#include "Common/Lookup.h"
#include "Common/SortByKey.h"

void Zan_MailsOperator::insert(std::span<const sMailCell> mails) {
    // The latest arrival of an id goes in front, where it outlasts the others.
    mails_.insert(mails_.begin(), mails.rbegin(), mails.rend());
    order();
}

void Zan_MailsOperator::insert(std::vector<sMailCell>&& mails) {
    mails_.insert(mails_.begin(), std::make_move_iterator(mails.rbegin()),
                  std::make_move_iterator(mails.rend()));
    order();
}

void Zan_MailsOperator::insertHist(std::span<const MailReportRecord> reports) {
    // A record is cut down to its sMailCell part, which loses nothing, since MailReportRecord adds
    // no fields of its own.
    mails_.insert(mails_.begin(), reports.rbegin(), reports.rend());
    order();
}

void Zan_MailsOperator::insertHist(std::vector<MailReportRecord>&& reports) {
    mails_.insert(mails_.begin(), std::make_move_iterator(reports.rbegin()),
                  std::make_move_iterator(reports.rend()));
    order();
}

void Zan_MailsOperator::order() {
    // The sort must be stable: with 9, 7 in the table and a batch of 7, 8, the list is 8, new 7,
    // 9, old 7, then 9, 8, new 7, old 7, and unique() drops the old 7.
    stableSortByKey(mails_.begin(), mails_.end(), &sMailCell::mailID, std::greater());
    const auto replaced = std::ranges::unique(mails_, {}, &sMailCell::mailID);
    mails_.erase(replaced.begin(), replaced.end());
}

void Zan_MailsOperator::remove(uint64_t mailID) {
    std::erase_if(mails_, [&](const sMailCell& mail) { return mail.mailID == mailID; });
}

const sMailCell* Zan_MailsOperator::query(uint64_t mailID) const {
    return findBy(mails_, &sMailCell::mailID, mailID);
}
