// One table of the mailbox: its mails, the newest first, and how many the server counts as unread.
#pragma once

#include <iterator>
#include <span>

#include "Game/social/data/sMailCell.h"

class Zan_MailsOperator {
public:
    /// A mail takes the place of any with the same id.
    void insert(std::span<const sMailCell> mails);
    /// The same for the mails of a reply, which are taken over.
    void insert(std::vector<sMailCell>&& mails);
    void insertHist(std::span<const MailReportRecord> reports);
    void insertHist(std::vector<MailReportRecord>&& reports);
    void remove(uint64_t mailID);
    void removeAll() { mails_.clear(); }

    const sMailCell* query(uint64_t mailID) const;
    bool containsMail(uint64_t mailID) const { return query(mailID) != nullptr; }
    const std::vector<sMailCell>& getMails() const { return mails_; }

    int getUnReadCount() const { return unread_; }
    void setUnReadCout(int count) { unread_ = count; }

private:
    /// Newest first, one mail to an id: the first of those that share it.
    void order();

    std::vector<sMailCell> mails_;
    int unread_ = 0;
};
