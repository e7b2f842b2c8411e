/*
 * Builds an activity's page as a list whose rows are made on demand from the manager's current
 * data. The page keeps only the activity's id and no pointer to its record, because the record can
 * be removed while the page is open. Row 0 is the header and row n stands for unit n - 1.
 */
#include "Game/events/view/activities/Zan_LayerEventDetail.h"

#include "Common/net/SocketClient.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/activities/Zan_LayerEventDiscription.h"
#include "Game/events/view/activities/Zan_LayerEventUnit.h"
#include "Game/player/view/entries/ActivityHub.h"
#include "engine/nodes/Label.h"

namespace {

const Zan_MoneyEevntData* activityOf(uint16_t activityID) {
    return Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID);
}

}  // namespace

Ref<Zan_LayerEventDetail> Zan_LayerEventDetail::create(int activityID) {
    if (!activityOf(static_cast<uint16_t>(activityID))) return nullptr;
    return make<Zan_LayerEventDetail>(static_cast<uint16_t>(activityID));
}

Zan_LayerEventDetail::Zan_LayerEventDetail(uint16_t activityID) : eventID_(activityID) {
    loadLayout("ccbfiles/obj_event_1.ccbi");
    if (const Zan_MoneyEevntData* activity = activityOf(eventID_)) {
        name_->setText(activity->name);
        // The size is taken once, from the type held at this moment. Until the details arrive the
        // type is 0, which is none of the named page types.
        rowSize_ = activityRowSize(static_cast<int>(activity->type));
    }
}

void Zan_LayerEventDetail::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", scroller_);
    layout.member("m_pEventName", name_);
}

// The rows read the manager anew whenever they come into view, and draw nothing once the activity is gone.
void Zan_LayerEventDetail::onResetWnd() {
    const Zan_MoneyEevntData* activity = activityOf(eventID_);
    const size_t units = activity ? activity->getUnitList().size() : 0;
    // Three units make four rows, an activity without units still gets its header, and one that is
    // gone gets no rows.
    list_.show(scroller_, rowSize_, activity ? units + 1 : 0, [this](int index) { return makeRow(index); });
}

Ref<Node> Zan_LayerEventDetail::makeRow(int index) const {
    const Zan_MoneyEevntData* activity = activityOf(eventID_);
    if (!activity) return nullptr;
    // An activity that is over shows nothing, but its header is there to take it off the list.
    const bool over = activity->stopTime > 0 && activity->stopTime < static_cast<int64_t>(serverTime());
    if (over && index != 0) return nullptr;
    if (index == 0) {
        const auto header = make<Zan_LayerEventDiscription>();
        header->setVisible(!over);
        // An end that has already passed is acted on at a later tick, by which time setActivyID
        // below has told the header which activity to remove.
        header->setClostTime(activity->stopTime);
        header->setDiscription(activity->description);
        header->setActivyID(eventID_);
        header->setNomCount(static_cast<int>(activity->type), static_cast<int>(activity->typeValue));
        return header;
    }
    const auto& units = activity->getUnitList();
    // The index counts from 1 here, so an index equal to the size is the last unit. The check
    // matters when the units have become fewer since the list was shown.
    if (static_cast<size_t>(index) > units.size()) return nullptr;
    const Zan_MoneyEevntUnit& unit = units[index - 1];
    const auto row = make<Zan_LayerEventUnit>(static_cast<int>(activity->type), unit.getNum != 0);
    row->setActivityAndUnit(eventID_, unit.drawID);
    return row;
}
