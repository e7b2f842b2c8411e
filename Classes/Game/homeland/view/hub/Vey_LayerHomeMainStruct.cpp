/*
 * Assembles the home hub for one role id, which decides between the player's own data and the
 * visited friend's. The constructor loads the layout first, since all later steps fill nodes that
 * bind has tied to it, then adds title, stage background, three buildings and the friend strip.
 * Those parts are made once; onResetWnd afterwards refreshes only the own head, the points and the
 * package mark. Visiting someone else therefore needs a new hub, not a redraw.
 */
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/HomeSteadMessages.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/hub/HomeBuildingEntry.h"
#include "Game/homeland/view/hub/Vey_NodeHomeLandRoleHead.h"
#include "Game/homeland/view/openHomeWindows.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Vey_LayerHomeMainStruct::Vey_LayerHomeMainStruct(uint32_t roleID) : roleID_(roleID) {
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_main_home.ccbi");
    // The update node is shown on the own home only.
    if (roleID_ != 0) update_->setVisible(false);
    showTitle();
    showStage();
    addCentered(*factory_, make<Vey_NodeHomeGoldFactoryEntry>(roleID_));
    addCentered(*task_, make<Vey_NodeHomeTaskEntry>(roleID_));
    addCentered(*moteng_, make<Vey_NodeHomeMoTengEntry>(roleID_));
    showFriends();
    // These homestead replies can change which crops are ripe, which the own head's marks depend
    // on.
    redrawOn({HomeSteadHarvestReply::id, HomeSteadSeedingReply::id, HomeSteadUpdateMachine::id,
              HomeSteadUprootSeedReply::id});
}

void Vey_LayerHomeMainStruct::bind(LayoutBinder& layout) {
    layout.member("m_pTitle", title_);
    layout.member("m_pNodeMap", map_);
    layout.member("m_pNodeMoteng", moteng_);
    layout.member("m_pNodeTask", task_);
    layout.member("m_pNodeMine", mine_);
    layout.member("m_pNodeFactory", factory_);
    layout.member("m_pNodeSelf", self_);
    layout.member("m_pNodeFriend", friendHolder_);
    layout.member("m_pNodeUpdate", update_);
    layout.member("m_pHomelandPoint", points_);
    layout.member("m_pNodePackageFlag", packageFlag_);
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
    layout.button("onWorkBookClick", [] { openLevelUpBook(); });
    layout.button("onOpenPackageClicked", &Vey_LayerHomeMainStruct::onOpenPackageClicked);
}

// A friend's home says whose it is, as his homestead does.
void Vey_LayerHomeMainStruct::showTitle() {
    if (roleID_ == 0) return;
    const auto& friends = Zan_FriendManager::getInstance()->getArrayFriend();
    const auto visited = std::ranges::find(friends, roleID_, &Zan_DataFriend::roleID);
    // A role id missing from the friend list leaves the title as the layout has it.
    if (visited != friends.end()) title_->setText(visited->roleName + getText("20000278"));
}

// A friend's stage is known once the visit has been answered; a stage the tables lack shows no map.
void Vey_LayerHomeMainStruct::showStage() {
    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    // Both getters may give null, which the next line catches together with an empty background
    // name.
    const Vey_HomeLandStateData* stage = roleID_ == 0 ? home.getNowState() : home.getFriendState();
    if (!stage || stage->background.empty()) return logInfo("the home has no stage to show");
    if (const Ref<Node> background = loadResource("ccbfiles/" + stage->background))
        fillHolder(*map_, background);
}

void Vey_LayerHomeMainStruct::showFriends() {
    const int limit = findEntrance<Vey_HomeLandInterface>()->getConfigure().getLimitLevel();
    // Pointers are enough for filtering and ordering; the people are copied into friends_ below,
    // so the strip doesn't depend on the manager's list afterwards.
    std::vector<const Zan_DataFriend*> open;
    for (const Zan_DataFriend& person : Zan_FriendManager::getInstance()->getArrayFriend()) {
        // The limit itself is included: with a limit of 30, a friend at level 30 is listed and one
        // at 29 is not.
        if (person.level >= limit) open.push_back(&person);
    }
    for (const Zan_DataFriend* person : orderFriends(std::move(open))) friends_.push_back(*person);
    const auto visited = std::ranges::find(friends_, roleID_, &Zan_DataFriend::roleID);
    // The index counts in the ordered strip, not in the manager's list. It is 0 for the first
    // friend, and also for the own home or a friend below the limit.
    visitedIndex_ = visited == friends_.end() ? 0 : static_cast<int>(visited - friends_.begin());

    // Made before the strip because its size serves as the cell size there. A null person makes it
    // the player's own head.
    ownHead_ = make<Vey_NodeHomeLandRoleHead>(roleID_);
    ownHead_->setObject(nullptr);
    addCentered(*self_, ownHead_);
    strip_.show(friendHolder_, ownHead_->getSize(), friends_,
                [roleID = roleID_](const Zan_DataFriend& person) {
                    const auto head = make<Vey_NodeHomeLandRoleHead>(roleID);
                    head->setObject(&person);
                    return head;
                });
    // Brings the visited friend's head into view; on the own home the strip stays at its start.
    if (roleID_ != 0) strip_.scrollToRow(visitedIndex_);
}

void Vey_LayerHomeMainStruct::onResetWnd() {
    // The field's replies may come while the hub is open, after the field has gone.
    ownHead_->setObject(nullptr);
    points_->setText(shown::count(Zan_RoleData::getInstance()->getHomelandPoint()));
    const Zan_FriendManager& friends = *Zan_FriendManager::getInstance();
    // A count of 0 hides the mark without looking at the friends.
    if (friends.getGetEnergyLastTimes() == 0) return packageFlag_->setVisible(false);
    if (std::ranges::any_of(friends.getArrayFriend(), &Zan_DataFriend::canGiveEnergy))
        packageFlag_->setVisible(true);
}

void Vey_LayerHomeMainStruct::onOpenPackageClicked() {
    // The tutorial step is completed before goFunction leads away from the hub.
    completeOpenTutorialStep();
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::friends);
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}
