/*
 * Draws the plain entrance button and handles its tap. A redraw picks the grey or the coloured
 * images by the player's level and then updates the mark and the badge. A tap either shows the
 * level needed or goes on to open(), which prefers the feature's own entrance and falls back on
 * the function manager. Subclasses change open() or onResetWnd() and keep the rest.
 */
#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_FunctionEntranceWnd::Vey_FunctionEntranceWnd(int type, std::string_view layout,
                                                 std::string_view markMember)
    : EntryWnd(type), markMember_(markMember) {
    loadButton(layout);
    // Every listener of a reply costs a frame, so the open ones stay out of it.
    if (isLocked()) redrawOn({RoleUpdateLevel::id});
}

void Vey_FunctionEntranceWnd::bind(LayoutBinder& layout) {
    layout.member("MenuIcon", icon_);
    layout.member("sprite_name", namePlate_);
    layout.member(markMember_, mark_);
    layout.member("node_flag_2", badge_);
    layout.member("flag_2", badgeText_);
    layout.button("onEntranceClicked", &Vey_FunctionEntranceWnd::onEntranceClicked);
}

void Vey_FunctionEntranceWnd::onResetWnd() {
    // Without a table row the images stay as they are, but the mark and the badge are still
    // updated.
    if (const Vey_FunctionItem* feature = item()) {
        const bool locked = isLocked();
        NSGameHelper::setMenuItemImage4AllState(icon_, locked ? feature->disableFile : feature->enableFile);
        NSGameHelper::setSpriteFrameWithFrameCache(namePlate_,
                                                   locked ? feature->nameDisable : feature->nameEnable);
    }
    showNews();
}

void Vey_FunctionEntranceWnd::onEntranceClicked() {
    // Done before the level is checked, so a tap on a locked button completes the step too.
    completeOpenTutorialStep();
    if (!isLocked()) return open();
    // For a need level of 20 the message reads as the feature's name followed by "将在20级开放".
    Zan_Message::showMessage(format("%s将在%d级开放", item()->functionName, item()->needLevel));
    logInfo("function is not opened");
}

void Vey_FunctionEntranceWnd::open() {
    if (auto* feature = entrance()) {
        // Only the number goes into the callback below, which looks the feature up again and
        // passes null for the button, so it depends on neither of them still being there.
        const int type = feature->getFunctionType();
        // Opened again as this button opened it, which for a page may differ from its main window.
        Vey_FunctionManager::expectScreen(type, [type] {
            if (auto* again = Vey_FunctionManager::getInstance()->queryFunctionByType(type))
                again->onEntryClicked(nullptr);
        });
        return feature->onEntryClicked(this);
    }
    goFunction();
}
