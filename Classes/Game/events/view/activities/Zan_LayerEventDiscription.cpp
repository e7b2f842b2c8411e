/*
 * Fills the header of an activity's page and ends the activity when its time runs out. The page
 * passes in the values through the setters, and afterwards the header refreshes itself from the
 * manager when a draw, item or total message arrives. It finds its activity by the stored id each
 * time, so a removed activity simply yields no update. The countdown's end removes the activity
 * and then tells the host window.
 */
#include "Game/events/view/activities/Zan_LayerEventDiscription.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/ActivityRules.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/entries/ActivityHub.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

// Currencies are named by item ids too, but their amounts lie in the role data; any other id is
// counted in the item store.
int64_t ownedOf(uint16_t typeID) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    if (typeID == CurrencyItem::coins) return role.getCoin();
    // Diamonds are held as two balances. The first is widened before the addition, so that the sum
    // is made in 64 bits.
    if (typeID == CurrencyItem::diamonds) return int64_t{role.getGold()} + role.getGoldBoune();
    if (typeID == CurrencyItem::reputation) return role.getReputation();
    return ItemManager::getInstance()->getItemEntityCount(typeID);
}

}  // namespace

Zan_LayerEventDiscription::Zan_LayerEventDiscription() {
    loadLayout("ccbfiles/obj_event_unit_0.ccbi");
    onArrival({ActivityDrawResult::id, ItemUpdate::id}, [this] { showNeed(); });
    onArrival({ActivityTotalUpdate::id}, [this] { showTotal(); });
}

void Zan_LayerEventDiscription::bind(LayoutBinder& layout) {
    layout.member("m_pTimeCount", timeCount_);
    layout.member("m_pDiscription", description_);
    layout.member("m_pDetail", detail_);
    layout.member("NeedName", needName_);
    layout.member("NeedNum", needNum_);
    layout.member("NodeNum", needHolder_);
}

void Zan_LayerEventDiscription::setClostTime(int closeTime) {
    if (closeTime < 1) {
        // Ends a count that an earlier call may have started, which would otherwise write over
        // this text.
        countdown_.stop();
        return timeCount_->setText("永久");
    }
    countdown_.start(
        closeTime,
        [this](int left) {
            constexpr int day = 86400, hour = 3600, minute = 60;
            // 93784 seconds read as 1 day, 02 hours, 03 minutes and 04 seconds: 93784 / 86400 = 1,
            // the remaining 7384 / 3600 = 2, then 93784 % 3600 = 184 gives 3 minutes, and 93784 %
            // 60 = 4.
            timeCount_->setText(format("%d天%02d时%02d分%02d秒", left / day, left % day / hour,
                                       left % hour / minute, left % minute));
        },
        [this] { onTimeUp(); });
    // An end that has passed gives the count nothing to run, so the activity leaves at the first tick.
    if (!countdown_.isRunning()) timers().once("over", 0, [this] { onTimeUp(); });
}

// The page that shows the activity has to go, and the list with it.
void Zan_LayerEventDiscription::onTimeUp() {
    // The removal comes first, so that a host which rebuilds from the list no longer finds the
    // activity.
    Zan_MoneyEevntManager::getInstance()->removeActivity(activityID_);
    if (auto* host = findAncestor<ActivityPagesHost>()) host->onActivityEnded();
}

void Zan_LayerEventDiscription::setDiscription(std::string_view text) {
    description_->setText(text);
}

// Looks up the needed item at once, since that depends on the id.
void Zan_LayerEventDiscription::setActivyID(int activityID) {
    activityID_ = static_cast<uint16_t>(activityID);
    showNeed();
}

// A page type without a total hides the label, and showTotal then leaves it hidden when updates
// arrive.
void Zan_LayerEventDiscription::setNomCount(int pageType, int typeValue) {
    const auto total =
        activityTotalText(static_cast<ActivityPage>(pageType), static_cast<uint32_t>(typeValue));
    detail_->setVisible(total.has_value());
    if (total) detail_->setText(*total);
}

// Every kind of total follows the server's word, the diamonds spent as well.
void Zan_LayerEventDiscription::showTotal() {
    const Zan_MoneyEevntData* activity =
        Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID_);
    if (activity && detail_->isVisible())
        setNomCount(static_cast<int>(activity->type), static_cast<int>(activity->typeValue));
}

// An exchange of items names the item that its first row takes, and what the player has of it.
void Zan_LayerEventDiscription::showNeed() {
    // Hidden before the checks, so that each early return, and a row without costs, leaves nothing
    // outdated on show.
    needHolder_->setVisible(false);
    const Zan_MoneyEevntData* activity =
        Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID_);
    if (!activity || activity->type != ActivityPage::itemExchange) return;
    // Looked up by draw id 0, not by its position among the units.
    const Zan_MoneyEevntUnit* unit = activity->getUnitByID(0);
    if (!unit) return;
    for (const ActivityEntry& cost : activityCosts(*unit)) {
        needHolder_->setVisible(true);
        needName_->setText(
            format(getText("30000073"), ItemManager::getInstance()->getItemNameByTid(cost.typeID)));
        needNum_->setText(shown::count(ownedOf(cost.typeID)));
    }
}

// Sets only the end and the description, and returns the base type, so that a caller needs no
// knowledge of the header's own class.
Ref<Zan_LayerWindow> activityPageHeader(int closeTime, std::string_view description) {
    const auto header = make<Zan_LayerEventDiscription>();
    header->setClostTime(closeTime);
    header->setDiscription(description);
    return header;
}
