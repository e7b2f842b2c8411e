// The mailbox: a tab for each of the system's, the personal and the friends' table, and one for the arena's
// reports, over a list of the chosen table. The mail window that the game opens derives from it and only
// draws the rows of the first two tables in its own way.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/social/data/MailMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_MailList;
struct sMailCell;

class Zan_MailMainView : public Zan_LayerWindow, public ChatBoardHost {
public:
    Zan_MailMainView();
    ~Zan_MailMainView() override;

    kmMailsTable getCurrentTable() const { return table_; }
    MailRoad getMailRoad() const override { return MailRoad::mailWindow; }

    /// The take button of a row: what the reply should show once the server gives it.
    void expectRewardOf(const sMailCell& mail);
    /// Opens the editor over the mailbox; while one is open, that one takes the name.
    void writeTo(std::string_view name);

protected:
    /// The row of a mail of the current table.
    virtual Ref<Node> makeRow(uint64_t mailID);
    virtual void sc_mail_draw_reward(const MailDrawRewardResult& reply);

    void OnSelectSystem() { selectTable(kmMailsTableSystem); }
    void OnSelectPreson() { selectTable(kmMailsTablePerson); }
    void OnSelectFriend() { selectTable(kmMailsTableFriend); }
    /// The mailbox keeps no union table: this tab shows the arena's reports.
    void OnSelectUnion() { selectTable(kmMailsTableBattle); }

    RewardValues rewards_;

private:
    struct Tab {
        Member<MenuItem> item;
        Member<Node> badge;
        Member<Label> count;
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showBadges();
    void selectTable(kmMailsTable table);
    void request();
    void showReports();

    void sc_mail_info();
    void sc_mail_delete(const MailDeleteResult&);
    void sc_mail_unread_num(const MailUnreadNumReply& reply);

    /// The system's, the personal, the friends' table, and the reports.
    std::array<Tab, 4> tabs_;
    Member<Node> holder_;
    Member<Node> emptyHint_;
    RowList list_;
    Ref<Zan_MailList> reports_;
    kmMailsTable table_ = kmMailsTableSystem;
    /// The table of the last redraw; none after a reply that lists the table anew.
    std::optional<kmMailsTable> shown_;
};
