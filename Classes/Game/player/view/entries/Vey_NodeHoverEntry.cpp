/*
 * Dresses the floating button from its feature's table row: binding hands over the layout's nodes
 * and the tap handler, and a reset sets the picture and name plate before refreshing the news
 * marks.
 */
#include "Game/player/view/entries/Vey_NodeHoverEntry.h"

#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void Vey_NodeHoverEntry::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItemImage", icon_);
    layout.member("m_pNameLabel", namePlate_);
    layout.member("m_pNodeEvent", mark_);
    layout.member("m_pNodeFlag2", badge_);
    layout.member("m_pTxtFlag2", badgeText_);
    layout.button("onEntranceClicked", &Vey_NodeHoverEntry::goFunction);
}

void Vey_NodeHoverEntry::onResetWnd() {
    // Without a table row the layout's own looks stay.
    if (const Vey_FunctionItem* feature = item()) {
        NSGameHelper::setMenuItemImage4AllState(icon_, feature->enableFile);
        NSGameHelper::setSpriteFrameWithFrameCache(namePlate_, feature->nameEnable);
    }
    showNews();
}
