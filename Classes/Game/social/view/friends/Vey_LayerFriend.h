// The friend window: the friends, the players to add (found by name or recommended), the friends whose
// energy gift waits, and the friends to delete, each a tab over one list. In mail mode it only lists the
// friends, to pick the receiver of a mail.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/player/data/FriendOrders.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerFriend : public Zan_LayerWindow,
                        public FriendRowHost,
                        public ChatBoardHost,
                        public Voiced<Voice::friends> {
public:
    enum Tab { friends, add, gifts, remove, tabCount };

    static Ref<Vey_LayerFriend> create(bool mailMode = false) { return make<Vey_LayerFriend>(mailMode); }
    explicit Vey_LayerFriend(bool mailMode = false);
    ~Vey_LayerFriend() override;

    MailRoad getMailRoad() const override { return MailRoad::friendWindow; }
    Tab getCurrentTab() const { return tab_; }

protected:
    /// The number of friends the player may have.
    virtual int friendLimit() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void selectTab(Tab tab);
    void showCounts();
    void showList();
    /// The list's place on the friends and the delete tab is kept from one visit to the next.
    void storeScroll(Tab tab);
    void restoreScroll();

    void onSearchClicked();
    void onGiveMoreFriendClicked();
    void onGetAllEnergyClicked();

    std::array<Member<MenuItem>, tabCount> tabs_;
    Member<Node> giftBadge_;
    Member<Label> giftCount_;
    Member<Node> searchControls_;
    Member<EditBox> account_;
    Member<Node> friendCount_;
    Member<Label> itemCount_;
    Member<Node> changeFriends_;
    Member<Node> collectControls_;
    Member<Label> collectsLeft_;
    Member<Node> collectAll_;
    Member<Node> container_;
    Member<Node> deleteHint_;
    Member<Node> emptyHint_;
    RowList list_;
    Tab tab_ = friends;
    /// The tab of the last redraw.
    std::optional<Tab> shown_;
    bool mailMode_;
};

/// The older friend window, which no screen opens any more: it counts friends out of a hundred.
class Zan_LayerFriend : public Vey_LayerFriend {
public:
    explicit Zan_LayerFriend(bool mailMode = false) : Vey_LayerFriend(mailMode) {}

    bool speaksOlderTexts() const override { return true; }
    bool deletesFriends() const override { return getCurrentTab() == remove; }

private:
    int friendLimit() const override { return 100; }
};

/// The older window that finds players to add, by name or among those recommended.
class Zan_LayerFriendAdd : public Zan_LayerWindow, public FriendRowHost {
public:
    Zan_LayerFriendAdd();

    bool speaksOlderTexts() const override { return true; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onSearchClicked();

    Member<EditBox> account_;
    Member<Node> container_;
    RowList list_;
};
