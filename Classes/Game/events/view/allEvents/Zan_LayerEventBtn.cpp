/*
 * Dresses one button of the strip and tells the screen when it is pressed. The file given decides
 * the look: a layout is loaded as it is, a picture goes into a common layout, and an activity's
 * own icon and name replace the layout's. The same file name later decides whether the button
 * carries a count. A press passes page_ to the ancestor screen, and the selection comes back from
 * there through setSelect.
 */
#include "Game/events/view/allEvents/Zan_LayerEventBtn.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Settings.h"
#include "engine/render/Pictures.h"

namespace {

constexpr std::string_view pictureLayout = "ccbfiles/obj_event_btn_8.ccbi";
// This path and the next are compared with file_ to recognise the two buttons with a count, so
// they have to equal the ones that Zan_LayerAllEvent gives its pages.
constexpr std::string_view coinCatLayout = "ccbfiles/obj_event_btn_4.ccbi";
constexpr std::string_view huntLayout = "ccbfiles/obj_event_btn_6.ccbi";

/// The energy window that holds the time, if the player has not looked at it and may still claim it.
bool energyWaits() {
    const Zan_MoneyEevntManager& events = *Zan_MoneyEevntManager::getInstance();
    for (int index = 0; index < energyWindowCount; ++index) {
        const Zan_MoneyEventEnergy* window = events.getEventEnergyByIndex(index);
        // The first window that holds the server's time decides; later ones are not looked at.
        if (!window->holds(serverTime())) continue;
        return window->isGet != Zan_MoneyEventEnergy::Claim::claimed &&
               !engine::settings().getBool(SettingKey::energyWindowSeen(index));
    }
    return false;
}

}  // namespace

Zan_LayerEventBtn::Zan_LayerEventBtn(int page, std::string_view file, std::string_view name,
                                     uint16_t activityID)
    : page_(page), file_(file) {
    const bool isPicture = file.find(".ccbi") == std::string_view::npos;
    // The strip's buttons are drawn around their position, and these from their corner.
    if (Node* root = loadLayout(isPicture ? pictureLayout : file)) root->setAnchor({0, 0});
    engine::loadSheet("btn_2.plist");
    // A fixed page with a layout of its own takes neither branch: it keeps the layout's icon and
    // name, and the name argument goes unused.
    if (activityID != 0) {
        const Zan_MoneyEevntData* activity =
            Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID);
        if (activity) {
            // The server names the icon: one that the package lacks is the server's, and the button keeps its
            // own.
            if (engine::hasPicture(activity->icon))
                NSGameHelper::setSpriteFrameWithFrameCache(icon_, activity->icon);
            else
                logInfo("no picture for the activity icon {}", activity->icon);
            name_->setText(activity->name);
        }
    } else if (isPicture) {
        if (!file.empty()) NSGameHelper::setSpriteFrameWithFrameCache(icon_, file);
        name_->setText(name);
    }
    if (file_ == coinCatLayout)
        onArrival({RoleBuyEnergyResult::id, RoleMultiBuyEnergyResult::id}, [this] { showCount(); });
    if (file_ == huntLayout) {
        onArrival({TreaHouseListReply::id, TreaHouseExploreOneResult::id, TreaHouseExploreTenResult::id},
                  [this] { showCount(); });
    }
    showCount();
    // showGlow uses glow_ unchecked, so the timer is started just for layouts that have one.
    // Repeating the test lets the glow appear when a window opens while the strip is on screen.
    if (glow_) {
        glow_->setVisible(false);
        timers().every("glow", 0, [this] { showGlow(); });
    }
}

void Zan_LayerEventBtn::bind(LayoutBinder& layout) {
    layout.member("m_pName", name_);
    layout.member("size", size_);
    layout.member("m_pIcon", icon_);
    layout.member("m_pMenuItem", item_);
    layout.member("m_pNodeTre", countNode_);
    layout.member("m_pTreNumber", count_);
    layout.member("m_pNodeEffect", glow_);
    layout.member("m_pChoose", chosen_);
    layout.button("onEventClick", &Zan_LayerEventBtn::onEventClick);
}

Size Zan_LayerEventBtn::getSize() const {
    return size_->getContentSize();
}

void Zan_LayerEventBtn::setSelect(bool selected) {
    item_->setSelected(selected);
    chosen_->setVisible(selected);
}

// Coin buys left are the limit less those made: 10 less 7 shows 3. At 0 or below the node is
// hidden, as it is for buttons of other files, whose count stays 0.
void Zan_LayerEventBtn::showCount() {
    int count = 0;
    if (file_ == coinCatLayout) {
        const Zan_RoleData& role = *Zan_RoleData::getInstance();
        count = role.getNowBuyLimit(kBuyTimesType::coin) - role.getCoinBuyTimes();
    } else if (file_ == huntLayout) {
        count = Zan_KingTreasuresEventManager::getInstance()->getFreeTimes();
    }
    countNode_->setVisible(count >= 1);
    if (count >= 1) count_->setText(shown::count(count));
}

void Zan_LayerEventBtn::showGlow() {
    glow_->setVisible(energyWaits());
}

void Zan_LayerEventBtn::onEventClick() {
    if (glow_) {
        glow_->setVisible(false);
        if (const Zan_MoneyEventEnergy* window =
                Zan_MoneyEevntManager::getInstance()->getCurrentEventEnergy()) {
            // The setting is keyed by index, so the current window's index is found by comparing
            // addresses. Once that window is marked as seen, energyWaits keeps the timer from
            // lighting the glow for it again.
            for (int index = 0; index < energyWindowCount; ++index) {
                if (Zan_MoneyEevntManager::getInstance()->getEventEnergyByIndex(index) == window)
                    engine::settings().setBool(SettingKey::energyWindowSeen(index), true);
            }
        }
    }
    // The glow is settled first, since the screen may rebuild the strip and this button with it.
    if (auto* screen = findAncestor<Zan_LayerAllEvent>()) screen->changeSubLayer(page_);
}
