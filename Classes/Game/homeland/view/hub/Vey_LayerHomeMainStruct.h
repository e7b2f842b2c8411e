// The home hub: the home at its stage, with its three buildings, the homeland points, the level-up book and a
// strip of friends whose homes can be visited. It shows the player's own home, or the friend's it was made
// for.
#pragma once

#include "Game/homeland/view/hub/Vey_NodeHomeLandRoleHead.h"
#include "Game/player/data/Zan_DataFriend.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerHomeMainStruct : public Zan_LayerWindow {
public:
    /// 0 for the own home.
    explicit Vey_LayerHomeMainStruct(uint32_t roleID);

    uint32_t getRoleID() const { return roleID_; }
    /// The strip's friends, as it shows them.
    const std::vector<Zan_DataFriend>& getFriends() const { return friends_; }
    int getVisitedIndex() const { return visitedIndex_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showTitle();
    void showStage();
    void showFriends();
    void onOpenPackageClicked();

    uint32_t roleID_;
    /// Fixed when the hub is made: each visit makes a new one.
    std::vector<Zan_DataFriend> friends_;
    int visitedIndex_ = 0;
    RowList strip_ = RowList::horizontal();
    /// Its crop and pet marks follow the homestead.
    Ref<Vey_NodeHomeLandRoleHead> ownHead_;
    Member<Node> map_, moteng_, task_, mine_, factory_, self_, friendHolder_, update_, packageFlag_;
    Member<Label> title_, points_;
};
