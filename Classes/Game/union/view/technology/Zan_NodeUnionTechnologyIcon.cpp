/*
 * Draws a technology's icon, rim and lock from its config row and the union's level, and offers
 * the rim to other views. The icon draws itself on construction, while its tip is left to the
 * owner.
 */
#include "Game/union/view/technology/Zan_NodeUnionTechnologyIcon.h"

#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/UnionTechnologyTables.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int mostStars = 7;

}  // namespace

void showTechnologyFrame(Sprite* frame, uint16_t unionLevel) {
    if (unionLevel == 0) return frame->setColor({255, 255, 255});
    // Levels above the last rim share it: level 9 gets the rim of 7 stars.
    NSGameHelper::setHeadFrame(frame, std::min<int>(unionLevel, mostStars), HeadFrame::item);
}

Zan_NodeUnionTechnologyIcon::Zan_NodeUnionTechnologyIcon(uint32_t tekID) : tekID_(tekID) {
    loadLayout("ccbfiles/obj_union_technology_icon.ccbi");
    // Hidden until the row that owns the icon finds a material that can be donated.
    tip_->setVisible(false);
    redrawIfDirty();
}

void Zan_NodeUnionTechnologyIcon::bind(LayoutBinder& layout) {
    layout.member("m_pNodeLocked", locked_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pFrame", frame_);
    layout.member("m_pNodeTip", tip_);
}

void Zan_NodeUnionTechnologyIcon::onResetWnd() {
    const Technology* row = Vey_UnionTechnologyConfig::getInstance()->getTechnologyByID(tekID_);
    if (!row) return;
    NSGameHelper::setSpriteFrame(icon_, row->techicon);
    showTechnologyFrame(frame_, row->union_level);
    // A union exactly at the required level already has it unlocked.
    locked_->setVisible(Zan_UnionManager::getInstance()->getInfo().level < row->union_level);
}
