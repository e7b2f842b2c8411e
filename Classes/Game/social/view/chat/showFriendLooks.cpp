/*
 * Fills in the head and the online state of one person, taking a logout time of 0 to mean that he
 * is online now.
 */
#include "Game/social/view/chat/showFriendLooks.h"

#include "Common/net/Messaging.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void showFriendLooks(const FriendLooks& looks, const Zan_ChatData& person, uint32_t logoutTime) {
    NSGameHelper::setRoleIcon(&looks.head, person.isMale, person.head, person.title);
    const bool online = logoutTime == 0;
    looks.online.setVisible(online);
    looks.status.setVisible(!online);
    if (!online) {
        // Widened before subtracting, so a logout stamp 2 seconds ahead of the server's clock
        // gives -2 and not a huge unsigned number.
        const int64_t away = int64_t{serverTime()} - logoutTime;
        looks.status.setText(NSGameHelper::convertDeltaTime2Data(away) + getText("20000218"));
    }
}
