// A row of the mailbox: the mail's text, its age and the buttons that its kind offers. The report variant
// only has a layout of its own.
#pragma once

#include "Game/social/data/MailMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RichBox;

class Zan_MailSubItem : public Zan_LayerWindow {
public:
    explicit Zan_MailSubItem(uint64_t mailID = 0) : Zan_MailSubItem("ccbfiles/obj_mail_type.ccbi", mailID) {}

    uint64_t getMailUid() const { return mailID_; }
    /// 0 leaves the row empty.
    void setMailUid(uint64_t mailID);

protected:
    Zan_MailSubItem(std::string_view layout, uint64_t mailID);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void OnClickTake();
    void OnClickReply();
    void OnClickAgree();
    void OnClickRefuse();
    void OnClickReplay();
    void OnClickBeatBack();

    /// By MailAction.
    std::array<Member<Node>, 7> buttons_;
    Member<Node> textHolder_;
    Member<Label> time_;
    RichBox* text_ = nullptr;
    uint64_t mailID_;
};

class Zan_MailReportSubItem : public Zan_MailSubItem {
public:
    explicit Zan_MailReportSubItem(uint64_t mailID = 0)
        : Zan_MailSubItem("ccbfiles/obj_battlemail_type_1.ccbi", mailID) {}
};

/// The row at the end of a list that asks for the next page of its table.
class Zan_MailSelectMore : public Zan_LayerWindow {
public:
    explicit Zan_MailSelectMore(kmMailsTable table = kmMailsTableSystem);

    kmMailsTable getCurrentTable() const { return table_; }
    void setCurrentTable(kmMailsTable table);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void OnClickMore();

    Member<Button> more_;
    kmMailsTable table_;
};
