/*
 * Draws one button of the activity strip and handles its tap. The activity's configuration gives
 * the layout and the level needed, both looked up by function type. A tap that passes the level
 * test locks the entry in the manager and hands the entrance's page to the hub.
 */
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/Vey_ActivatyConfigure.h"
#include "Game/events/view/Vey_ActivatyManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_CcbAutoMemberWnd.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view plainLayout = "ccbfiles/obj_event_btn.ccbi";

const Vey_ActivatyItem* activityOf(int type) {
    return Vey_ActivatyConfigure::getInstance()->queryActivatyItemByType(type);
}

// A type without a configured activity gets the plain layout.
std::string_view layoutOf(int type) {
    const Vey_ActivatyItem* activity = activityOf(type);
    return activity ? activity->activateCcbi : plainLayout;
}

}  // namespace

Vey_NodeSubActivatyEntry::Vey_NodeSubActivatyEntry(int type)
    : Vey_NodeSubActivatyEntry(type, layoutOf(type)) {}

void Vey_NodeSubActivatyEntry::bind(LayoutBinder& layout) {
    layout.member("m_pMenuItem", icon_);
    layout.member("m_pIcon", picture_);
    layout.member("m_pName", name_);
    layout.member("m_pNodeEffect", mark_);
    layout.member("m_pNodeTre", badge_);
    layout.member("m_pTreNumber", badgeText_);
    layout.member("m_pChoose", selection_);
    layout.button("onEventClick", &Vey_NodeSubActivatyEntry::onEntranceClicked);
}

// Measured on the plain layout whatever the entry's own is, so all cells of the strip have one
// size.
Size Vey_NodeSubActivatyEntry::getCellSize() {
    return Vey_CcbAutoMemberWnd::measure(plainLayout, "size");
}

void Vey_NodeSubActivatyEntry::setSelect(bool selected) {
    // The chosen entry is disabled, so tapping it again does not build its page anew.
    icon_->setEnabled(!selected);
    selection_->setVisible(selected);
}

void Vey_NodeSubActivatyEntry::showFace(std::string_view frame, std::string_view name) {
    NSGameHelper::setSpriteFrameWithFrameCache(picture_, frame);
    name_->setText(name);
}

void Vey_NodeSubActivatyEntry::onEntranceClicked() {
    const Vey_ActivatyItem* activity = activityOf(getType());
    if (!activity) return;
    // The level needed is itself enough: at 20 for an activity that needs 20, the page opens.
    // Below it, a message names the level.
    if (Zan_RoleData::getInstance()->getLevel() >= activity->needLevel) return open();
    Zan_Message::showMessage(format(getText("40000013"), activity->needLevel));
}

void Vey_NodeSubActivatyEntry::open() {
    Vey_ActivatyManager::getInstance()->lockEntry(this);
    if (hub() && entrance()) hub()->setCurActivaty(entrance()->createFunctionDialog());
}

ActivityHub* Vey_NodeSubActivatyEntry::hub() {
    // Null when the current window is not a hub, in which case open still locks the entry but
    // shows no page.
    return dynamic_cast<ActivityHub*>(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
}
