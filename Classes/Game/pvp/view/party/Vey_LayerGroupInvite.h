// The window in which the party's leader or a vice leader picks whom to invite: searched and recommended
// players, friends, or members of the own union. It hides the command bar while it is open.
#pragma once

#include <array>
#include <memory>

#include "Common/StoreChanges.h"
#include "Game/player/data/FriendOrders.h"
#include "Game/player/data/UnionMember.h"
#include "Game/player/data/Zan_DataFriend.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// What one page of the invitation window lists.
class Vey_GroupDataSouce {
public:
    virtual ~Vey_GroupDataSouce() = default;
    virtual size_t numberOfCells() const = 0;
    virtual Ref<Node> tableCellAtIndex(int index) const = 0;
    virtual void preReloadData() {}
    virtual int getIndexByRoleId(uint32_t /*roleID*/) const { return 0; }
};

/// The recommended players, or those that the last search found, as the friend manager has them.
class Vey_SearchFriendDataSource : public Vey_GroupDataSouce {
public:
    size_t numberOfCells() const override;
    Ref<Node> tableCellAtIndex(int index) const override;
};

/// The friends, in the order of invitees, where the friend manager holds them: the order is built again when
/// the friends change, not on every redraw, and a row takes its friend from the manager.
class Vey_GroupFriendDataSource : public Vey_GroupDataSouce {
public:
    Vey_GroupFriendDataSource();
    size_t numberOfCells() const override { return order_.size(); }
    Ref<Node> tableCellAtIndex(int index) const override;
    void preReloadData() override;
    int getIndexByRoleId(uint32_t roleID) const override;

private:
    FriendOrder order_;
    bool stale_ = true;
    StoreChanges::Following following_;
};

/// A sorted copy of the own union's members, without the player.
class Vey_UnionFriendDataSource : public Vey_GroupDataSouce {
public:
    size_t numberOfCells() const override { return members_.size(); }
    Ref<Node> tableCellAtIndex(int index) const override;
    void preReloadData() override;

private:
    std::vector<Vey_FamilyMember> members_;
};

class Vey_LayerGroupInvite : public Zan_LayerWindow, public PartyInviteHost {
public:
    enum Page { search = 0, friends = 1, unionMembers = 2 };

    static Ref<Vey_LayerGroupInvite> create() { return make<Vey_LayerGroupInvite>(); }
    Vey_LayerGroupInvite();

    int getPage() const { return page_; }
    uint32_t getSelectFriendRoleID() const { return selected_; }
    void setSelectFriendRoleID(uint32_t roleID) override { selected_ = roleID; }
    bool getIsNeedReset() const { return needReset_; }
    void setIsNeedReset(bool reset) override { needReset_ = reset; }
    float getCurrentOffset() const { return offset_; }
    void setCurrentOffset() override { offset_ = list_.getScroll(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPage(Page page);
    void reload();
    void stampInvitation(uint32_t time);

    void OnAddClick();
    void OnFriendClick();
    void OnUnionClick();
    void OnSearchClick();
    void OnRefreshClick();
    void onCloseClick();

    Page page_ = friends;
    std::array<std::unique_ptr<Vey_GroupDataSouce>, 3> sources_;
    RowList list_;
    uint32_t selected_ = 0;
    bool needReset_ = false;
    float offset_ = 0;
    bool commandBarWasVisible_ = true;

    Member<Menu> addMenu_, friendMenu_, unionMenu_;
    Member<MenuItem> addItem_, friendItem_, unionItem_;
    Member<Node> searchBar_, list1_, list2_;
    Member<EditBox> account_;
    Member<Label> emptyHint_;
    Member<Button> search_;
};

/// Those online first, and within each the strongest first.
FriendOrder inviteeOrder(const FriendList& friends);
void sortInvitees(std::vector<Vey_FamilyMember>& members);
