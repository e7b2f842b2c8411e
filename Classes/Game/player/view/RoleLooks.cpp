/*
 * Sets a portrait's frame from a head code, trying sources in turn. Code 0 takes the face of the
 * title; any other code is split and tried first as a monster, then as a skin. When nothing
 * matches, the sprite keeps the frame it had.
 */
#include "Game/player/view/RoleLooks.h"

#include "Common/text/Format.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/render/Pictures.h"

namespace NSGameHelper {

bool setRoleIcon(Sprite* sprite, bool isMale, uint32_t headId, int titleId) {
    if (headId == 0) {
        engine::loadSheet("pic_2.plist");
        const auto* title = Zan_TitleManager::getInstance()->getTitleByID(static_cast<uint8_t>(titleId));
        if (title) setSpriteFrame(sprite, title->faceFrame(isMale));
        return title != nullptr;
    }
    // The ten-millions hold the second key and the rest the id: 20,000,025 asks for id 25 with 2.
    constexpr uint32_t shapeStep = 10'000'000;
    const auto id = static_cast<uint16_t>(headId % shapeStep);
    if (const std::optional<std::string> face = monsterKindFace(id, static_cast<int>(headId / shapeStep))) {
        setSpriteFrame(sprite, *face);
        return true;
    }
    logInfo("{}", format("此乃皮肤头像 %d", id));
    const Vey_RoleSkinTemplete* skin = Vey_RoleSkinData::getInstance()->getRoleSkinTempletBySkinID(id);
    if (skin) setSpriteFrame(sprite, skin->head);
    return skin != nullptr;
}

}  // namespace NSGameHelper
