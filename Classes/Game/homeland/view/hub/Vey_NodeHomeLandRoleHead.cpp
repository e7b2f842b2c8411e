/*
 * Fills one head from a friend's record or, for a null person, from the player's role and
 * homestead data. Both ways end in showMarks, which rebuilds the three marks from plain yes or no
 * values. setObject also stores whose head it is, and onClick relies on that to choose between a
 * server request and opening the own hub. A head may be given another person at any time, so each
 * call must set everything that can differ.
 */
#include "Game/homeland/view/hub/Vey_NodeHomeLandRoleHead.h"

#include "Common/net/Messaging.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_DataFriend.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// A mark is a layout of its own, put into its holder while it applies.
void showMark(Node& holder, bool shown, std::string_view layout) {
    // Emptying the holder first keeps marks from piling up on repeated calls and clears those of
    // the person shown before.
    holder.removeAllChildren();
    if (!shown) return;
    if (Ref<Node> mark = engine::readLayout(layout).root) holder.addChild(mark);
}

}  // namespace

Vey_NodeHomeLandRoleHead::Vey_NodeHomeLandRoleHead(uint32_t shownRoleID) : shownRoleID_(shownRoleID) {
    loadLayout("ccbfiles/obj_home_friend.ccbi");
}

void Vey_NodeHomeLandRoleHead::bind(LayoutBinder& layout) {
    layout.member("cellSize", cellSize_);
    layout.member("m_pSelectedNode", selected_);
    layout.member("m_pNode0", petMark_);
    layout.member("m_pNode1", coinMark_);
    layout.member("m_pNode2", reputationMark_);
    layout.member("m_pSpriteFace", face_);
    layout.member("m_pSpriteBian", border_);
    layout.member("m_pName", name_);
    layout.button("onClick", &Vey_NodeHomeLandRoleHead::onClick);
}

Size Vey_NodeHomeLandRoleHead::getSize() const {
    return cellSize_->getContentSize();
}

void Vey_NodeHomeLandRoleHead::setObject(const Zan_DataFriend* person) {
    const uint32_t now = serverTime();
    isOwn_ = person == nullptr;
    if (person) {
        roleID_ = person->roleID;
        // A name Ann with location North reads as Ann[North]; without a location the brackets are
        // left out.
        name_->setText(person->location.empty() ? person->roleName
                                                : person->roleName + "[" + person->location + "]");
        if (!NSGameHelper::setRoleIcon(face_, person->isMale, person->head, person->title))
            logInfo("ERROR PvpHead");
        // The pet mark needs both a pet and a finished rest. The rest counts as finished in the
        // very second it ends.
        showMarks(now >= person->matingCoolSecond && person->monsterTID != 0, person->getCanGold(),
                  person->getCanBadge());
        selected_->setVisible(shownRoleID_ == person->roleID);
        return;
    }
    // Must be reset, since the head may have held a friend's id before.
    roleID_ = 0;
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    selected_->setVisible(shownRoleID_ == 0);
    name_->setText(role.getName());
    if (!NSGameHelper::setRoleIcon(face_, role.isMale(), role.getHead(), role.getTitle()))
        logInfo("ERROR PvpHead");

    Vey_HomeLandInterface& homeland = *findEntrance<Vey_HomeLandInterface>();
    const Vey_HomeSteadData& own = homeland.getSelfHomeStead();
    // A crop counts only when it is ripe and its seed has the wanted type, so a ripe coin crop
    // lights the coin mark alone. The search stops at the first match.
    const auto ripeOf = [&](SeedType type) {
        return std::ranges::any_of(own.machines, [&](const Vey_HomeSteadMachine& machine) {
            return machine.isMature() && homeland.getConfigure().getSeedTypeByTID(machine.seedItemID) == type;
        });
    };
    // The own pet is tested by its unique id, where a friend's record is tested by its type id.
    showMarks(now >= own.information.matingCoolSecond && own.information.monsterUID != 0,
              ripeOf(SeedType::coin), ripeOf(SeedType::reputation));
}

void Vey_NodeHomeLandRoleHead::showMarks(bool pet, bool coin, bool reputation) {
    showMark(*petMark_, pet, "ccbfiles/obj_home_friend_ger.ccbi");
    showMark(*coinMark_, coin, "ccbfiles/obj_home_friend_gold.ccbi");
    showMark(*reputationMark_, reputation, "ccbfiles/obj_home_friend_reputation.ccbi");
}

void Vey_NodeHomeLandRoleHead::onClick() {
    if (!isOwn_) {
        // A friend's home has to be requested from the server first. Tapping the head of the home
        // already shown does nothing.
        if (roleID_ != shownRoleID_) Vey_HomeLandManager::getInstance()->cs_home_get_friend(roleID_);
        return;
    }
    // The own home opens directly, without a request, and only when a friend's is on show.
    if (shownRoleID_ != 0) openHomeHub(0);
}
