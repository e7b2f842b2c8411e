#include "Game/player/view/profile/showOwnHead.h"

#include "Game/player/data/HeadChoices.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/view/NSGameHelperLooks.h"

void showOwnHead(Sprite& portrait) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    // In this order the title's face also stays when the head's picture cannot be loaded.
    for (const uint32_t head : {HeadCode::byTitle, role.getHead()})
        NSGameHelper::setRoleIcon(&portrait, role.isMale(), head, role.getTitle());
}
