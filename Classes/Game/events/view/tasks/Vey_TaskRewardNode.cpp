/*
 * Draws one reward from its type, id and count. The constructor decides once whether it is a
 * monster or an item, and the tap handler follows the same decision.
 */
#include "Game/events/view/tasks/Vey_TaskRewardNode.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr uint16_t monsterReward = 1;

}  // namespace

// A monster is drawn as a monster, where the table says it is one.
Vey_TaskRewardNode::Vey_TaskRewardNode(uint16_t rewardType, uint16_t typeId, uint32_t count)
    : typeId_(typeId), isMonster_(rewardType == monsterReward) {
    // Comes first, since the icon, frame and count used below are bound by it.
    loadLayout("ccbfiles/obj_main_task_item.ccbi");
    // The layout binds just an icon and a frame for the picture, so the middle place stays null.
    const NSGameHelper::IconWidgets widgets{icon_, nullptr, frame_};
    if (isMonster_) {
        NSGameHelper::setMonsterIconDetailByTid(typeId, 0, widgets);
    } else {
        NSGameHelper::setItemIconDetailByTid(typeId, 0, widgets);
    }
    count_->setText(NSGameHelper::FormatNumber(count));
}

void Vey_TaskRewardNode::bind(LayoutBinder& layout) {
    layout.member("m_pRewardNodeIcon", icon_);
    layout.member("m_prewardFrame", frame_);
    layout.member("m_pNodeRewardNum", count_);
    layout.button("onClickRewardDetail", [this] {
        // The id alone does not tell a monster from an item, so the kind kept from the constructor
        // picks the detail view.
        if (isMonster_) return openGerDetailByType(typeId_);
        openItemDetailByType(typeId_);
    });
}
