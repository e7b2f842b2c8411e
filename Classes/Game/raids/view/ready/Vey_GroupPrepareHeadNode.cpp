#include "Game/raids/view/ready/Vey_GroupPrepareHeadNode.h"

#include "Common/Lookup.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/raids/data/Vey_MatchManager.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

Vey_GroupPrepareHeadNode::Vey_GroupPrepareHeadNode(const Vey_MatchGroupMemberData& member)
    : raid_(member.room), roleID_(member.roleID) {
    loadLayout("ccbfiles/obj_airport_role.ccbi");
    engine::loadSheet("pic_2.plist");
    NSGameHelper::setRoleIcon(head_, member.roleSex == 1, static_cast<uint32_t>(member.headID),
                              static_cast<uint8_t>(member.roleTitle));
    setStatus(member.status);
    // It redraws as the room's records change, and hears no message itself: a room of twenty heads that
    // each heard every message held the player's own mark back by hundreds of frames, and a head made
    // after a message came never heard it.
}

void Vey_GroupPrepareHeadNode::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteHead", head_);
    layout.member("m_pNotPrepareNode", waiting_);
    layout.member("m_pAlreadyPrepareNode", ready_);
    layout.member("m_pGiveUpNode", left_);
}

const Vey_MatchGroupMemberData* Vey_GroupPrepareHeadNode::member() const {
    return findBy(Vey_MatchManager::getInstance()->room(raid_).members, &Vey_MatchGroupMemberData::roleID,
                  roleID_);
}

void Vey_GroupPrepareHeadNode::onResetWnd() {
    if (const Vey_MatchGroupMemberData* record = member()) setStatus(record->status);
}

void Vey_GroupPrepareHeadNode::setStatus(MatchStatus status) {
    if (status != MatchStatus::waiting && status != MatchStatus::ready && status != MatchStatus::left) return;
    waiting_->setVisible(status == MatchStatus::waiting);
    ready_->setVisible(status == MatchStatus::ready);
    left_->setVisible(status == MatchStatus::left);
}
