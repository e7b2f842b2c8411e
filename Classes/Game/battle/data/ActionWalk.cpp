/*
 * Steps through a fight's actions one at a time, counting turn markers on the way and looking up
 * the pause before the next action in a table read once from XML.
 */
#include "Game/battle/data/ActionWalk.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/battle/data/Zan_ActionData.h"

namespace {

constexpr int actionTypeCount = 60;
constexpr int lastOrdinaryAction = 100;

bool isActionType(int type) {
    return type >= 0 && type < actionTypeCount;
}

}  // namespace

ActionDelays::ActionDelays() {
    const Zan_XmlNode table = readDocument("xml/actiontime.xml");
    for (const Zan_XmlNode* row : table.queryNodesByName("*|actiontime")) {
        const int first = row->get<int>("actionType1");
        const int second = row->get<int>("actionType2");
        if (isActionType(first) && isActionType(second)) seconds_[{first, second}] = row->get<float>("time");
    }
}

float ActionDelays::between(const Zan_Action* first, const Zan_Action* second) const {
    if (!first || !second) return 0;
    // The pair is ordered: a time listed for (3, 5) does not answer for (5, 3).
    const float* seconds = valueAt(seconds_, std::pair(first->actionType, second->actionType));
    return seconds ? *seconds : 0;
}

bool ActionWalk::isAtOpeningAction() const {
    const p_action* next = elementAt(actions_, next_);
    // So 0 and 101 are opening actions, while 1 to 100 are not.
    return next && (next->actionID == 0 || next->actionID > lastOrdinaryAction);
}

bool ActionWalk::isMarker(size_t index) const {
    return index < actions_.size() && actions_[index].actionID == ActionId::turnMarker;
}

const p_action* ActionWalk::take() {
    // For marker, A, marker, B the first take() returns A with one marker counted, and the pause
    // is that between A and B, looked up past the marker.
    for (; isMarker(next_); ++next_) ++markers_;
    pause_ = 0;
    if (isDone()) return nullptr;

    const p_action& taken = actions_[next_++];
    if (const p_action* following = elementAt(actions_, isMarker(next_) ? next_ + 1 : next_))
        pause_ = ActionDelays::getInstance()->between(taken.action(), following->action());
    return &taken;
}
