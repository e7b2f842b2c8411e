/*
 * Shows one player of the Dragon raid, found by key in the manager's data at each redraw. It holds
 * no pointer to the record, so a player who leaves the list just makes the panel disappear, and
 * one who returns brings it back.
 */
#include "Game/raids/view/dragon/Vey_NodeDragonRole.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

Vey_NodeDragonRole::Vey_NodeDragonRole(RaidPlayerKey key) : key_(key) {
    loadLayout("ccbfiles/obj_dragon_role.ccbi");
    redrawOn({CarlosRelicUpdate::id, CarlosRelicWarUpdate::id});
}

void Vey_NodeDragonRole::bind(LayoutBinder& layout) {
    layout.member("m_pIcon", icon_);
    layout.member("m_pNature", nature_);
    layout.member("m_pRoleName", name_);
    layout.member("m_pRoleLevel", level_);
}

void Vey_NodeDragonRole::onResetWnd() {
    Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    const Vey_Carlos_Player* player = valueAt(dragon.players(), key_);
    setVisible(player != nullptr);
    if (!player) return;
    name_->setText(player->name);
    // The level and portrait come from the role, not from the player's record; without a role they
    // stay as they were.
    if (const Vey_Dragon_Role* role = dragon.getDragonRoleBy(player->roleID, player->serverID)) {
        level_->setText(shown::level(role->level));
        NSGameHelper::setRoleIcon(icon_, role->isMale, static_cast<uint32_t>(role->head), role->title);
    }
    // The nature's frame is looked up by name, so its sheets have to be loaded before it is set.
    for (size_t sheet = 0; sheet < 2; ++sheet) engine::loadSheet(dragon.tables().islandSheets[sheet]);
    if (const std::string* frame = dragon.getNatualImageByType(player->type))
        NSGameHelper::setSpriteFrame(nature_, *frame);
}
