/*
 * Words a server number for display and requests another player's line-up, with both servers
 * worked out from role ids.
 */
#include "Game/pvp/tournament/ServerNumber.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

std::string serverText(int shownNumber) {
    return format(getText("40000070"), shownNumber);
}

void compareWithPlayer(uint32_t roleID) {
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    if (roleID == self) return Zan_Message::showMessage("不能对比自己");
    Zan_Message::showWait();
    // Role 12345678 against the player's 3000001 gives servers 12 and 3, so the request names 11.
    const bool sameServer = serverNumberOf(roleID) == serverNumberOf(self);
    Zan_TeamData::getInstance()->cs_ger_view_other(
        roleID, sameServer ? 0 : static_cast<uint16_t>(shownServerOf(roleID)));
}
