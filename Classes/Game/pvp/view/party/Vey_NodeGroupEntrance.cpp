/*
 * Shows the party's entrance button, locked or open according to its feature entry, and keeps its
 * mark and member count current. The picture depends on the lock and changes on a redraw, while
 * mark and count are read from Zan_GroupData on each tick, so they need no messages.
 */
#include "Game/pvp/view/party/Vey_NodeGroupEntrance.h"

#include "Common/text/Format.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int mostMembers = 9;

// One digit after a zero, as in "02.png" for two members and "09.png" for mostMembers.
std::string countPicture(size_t count) {
    return format("0%d.png", count);
}

}  // namespace

Vey_NodeGroupEntrance::Vey_NodeGroupEntrance() : EntryWnd(FunctionType::party) {
    loadButton("ccbfiles/gui_team_entrance.ccbi");
    // Only a locked button has to watch the player's level, since reaching a new one may open it.
    if (isLocked()) redrawOn({RoleUpdateLevel::id});
}

void Vey_NodeGroupEntrance::bind(LayoutBinder& layout) {
    layout.member("m_pGroupMenuItem", icon_);
    layout.member("m_pGroupTip", tip_);
    layout.member("m_pGroupX", times_);
    layout.member("m_pGroupPersonNum", count_);
    layout.button("OnGroupEntranceClick", [this] {
        const Vey_FunctionItem* feature = item();
        // Without a feature entry there is no level to name, so the click goes ahead.
        if (!isLocked() || !feature) return goFunction();
        Zan_Message::showMessage(format("%s将在%d级开放", feature->functionName, feature->needLevel));
    });
}

void Vey_NodeGroupEntrance::onResetWnd() {
    if (const Vey_FunctionItem* feature = item())
        NSGameHelper::setMenuItemImage4AllState(icon_,
                                                isLocked() ? feature->disableFile : feature->enableFile);
    NSGameHelper::setSpriteFrameWithFrameCache(count_, countPicture(mostMembers));
}

void Vey_NodeGroupEntrance::tick(float seconds) {
    EntryWnd::tick(seconds);
    const Zan_GroupData* party = Zan_GroupData::getInstance();
    tip_->setVisible(party->getNewMessageFlag());
    const size_t members = party->getMembers().size();
    // A single member is not counted; the number appears from two on.
    const bool counted = members >= 2;
    times_->setVisible(counted);
    count_->setVisible(counted);
    if (counted) NSGameHelper::setSpriteFrameWithFrameCache(count_, countPicture(members));
}
