// A list of battle reports, newest first, with a row at its end that asks for older ones. Other windows
// embed it and say which table it shows.
#pragma once

#include "Game/social/data/MailMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_MailList : public Zan_LayerWindow {
public:
    Zan_MailList();

    /// Of the list's view, which then shows its top.
    void setScrollSize(Size size);
    kmMailsTable getCurrentTable() const { return table_; }
    void setCurrentTable(kmMailsTable table);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void sc_hist_more(const HistMoreReply& reply);

    Member<Node> holder_;
    RowList list_;
    kmMailsTable table_ = kmMailsTableBattle2;
};

/// The mail button of a home screen: it shows how many mails wait, and opens the mailbox over that screen.
class Zan_MailEnter : public Zan_LayerWindow {
public:
    Zan_MailEnter();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void OnClickOpenMail();

    Member<Label> count_;
    Member<Node> badge_;
};
