/*
 * Shows a row's options in a grid and keeps the picks in the manager's own unit, not in the
 * picker. A press on a cell climbs to the picker's onCheck, which changes the unit's chosen list
 * and calls dirty(); onResetWnd then builds the cells anew, and each reads its state back through
 * setDark. A commit with enough picks leaves them in the unit and runs the callback, while closing
 * clears them.
 */
#include "Game/events/view/activities/Zan_layerEventMuiltSelect.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_MoneyEevntUnit* findUnit(uint16_t activityID, uint16_t drawID) {
    return Zan_MoneyEevntManager::getInstance()->findUnit(activityID, drawID);
}

}  // namespace

Ref<Zan_layerEventMuiltSelect> Zan_layerEventMuiltSelect::create(int activityID, int drawID) {
    // Looked up with the same 16-bit IDs that the picker will keep, so the unit found here is the
    // one it works on.
    if (!findUnit(static_cast<uint16_t>(activityID), static_cast<uint16_t>(drawID))) return nullptr;
    return make<Zan_layerEventMuiltSelect>(static_cast<uint16_t>(activityID), static_cast<uint16_t>(drawID));
}

Zan_layerEventMuiltSelect::Zan_layerEventMuiltSelect(uint16_t activityID, uint16_t drawID)
    : activityID_(activityID), drawID_(drawID) {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_reward_more_1.ccbi");
    if (const Zan_MoneyEevntUnit* picked = unit())
        title_->setText(format(getText("30000076"), picked->getNum));
}

void Zan_layerEventMuiltSelect::bind(LayoutBinder& layout) {
    layout.member("title", title_);
    layout.member("m_pNodeScroll", options_);
    layout.button("onCloseClick", &Zan_layerEventMuiltSelect::onCloseClick);
    layout.button("onCommitClicked", &Zan_layerEventMuiltSelect::onCommitClicked);
}

Zan_MoneyEevntUnit* Zan_layerEventMuiltSelect::unit() const {
    return findUnit(activityID_, drawID_);
}

void Zan_layerEventMuiltSelect::setCallBack(Node* target, std::function<void()> callback) {
    target_ = target;
    callback_ = std::move(callback);
}

// Every option is shown, however many the row has; the list scrolls when they do not fit.
void Zan_layerEventMuiltSelect::onResetWnd() {
    const Zan_MoneyEevntUnit* picked = unit();
    if (!picked) return list_.show(options_, 0, {});
    // The cell builder captures the IDs by value, so it needs nothing from the picker when the
    // list calls it.
    list_.show(options_, activityOptions(*picked),
               [activityID = activityID_, drawID = drawID_](const ActivityEntry& option) {
                   const auto cell = make<Zan_layerEventMuiltSelectUnit>(activityID, drawID, option);
                   cell->setDark();
                   return cell;
               });
}

void Zan_layerEventMuiltSelect::onCheck(const ActivityEntry& option) {
    Zan_MoneyEevntUnit* picked = unit();
    if (!picked) return;
    // A picked option is tested for first, so it can be put back even at the limit. With getNum 3
    // and 3 chosen, a new one makes 3 + 1 > 3 and is refused.
    if (picked->getItemChoose(option.typeID, option.isGer)) {
        picked->setItemChoose(option.typeID, option.isGer, false);
    } else if (picked->chosen.size() + 1 > picked->getNum) {
        return Zan_Message::showMessage(format(getText("30000079"), picked->getNum));
    } else {
        picked->setItemChoose(option.typeID, option.isGer, true);
    }
    dirty();
}

void Zan_layerEventMuiltSelect::onCommitClicked() {
    Zan_MoneyEevntUnit* picked = unit();
    if (!picked) return removeFromParent();
    // Too few picks drop the whole choice and keep the picker open: with getNum 3 and 2 chosen,
    // the player starts again from none.
    if (picked->chosen.size() < picked->getNum) {
        Zan_Message::showMessage(format(getText("30000078"), picked->getNum));
        picked->chosen.clear();
        return dirty();
    }
    // Runs before the removal, which may release the picker and callback_ with it. The weak target
    // guards a callback that captured a row since gone.
    if (target_ && callback_) callback_();
    removeFromParent();
}

void Zan_layerEventMuiltSelect::onCloseClick() {
    if (Zan_MoneyEevntUnit* picked = unit()) picked->chosen.clear();
    removeFromParent();
}

// An option

Zan_layerEventMuiltSelectUnit::Zan_layerEventMuiltSelectUnit(uint16_t activityID, uint16_t drawID,
                                                             const ActivityEntry& option)
    : activityID_(activityID), drawID_(drawID), option_(option) {
    loadLayout("ccbfiles/obj_item_icon4_1.ccbi");
    // Taken from members that the layout fills, so loadLayout has to come first.
    const NSGameHelper::IconWidgets widgets{icon_, name_, frame_};
    const bool known = option.isGer
                           ? NSGameHelper::setMonsterIconDetailByTid(option.typeID, option.rank, widgets)
                           : NSGameHelper::setItemIconDetailByTid(option.typeID, 0, widgets);
    // Adds the amount to the name just set, as in "name*5"; a monster counts as 1 whatever its
    // count. An unknown option gets no amount.
    if (known)
        name_->setText(format("%s*%s", name_->getText(), shown::count(option.isGer ? 1 : option.count)));
}

void Zan_layerEventMuiltSelectUnit::bind(LayoutBinder& layout) {
    layout.member("name", name_);
    layout.member("ItemIcon", icon_);
    layout.member("IconFrame", frame_);
    layout.member("dark", dark_);
    layout.member("size", size_);
    layout.member("menu", check_);
    layout.button("onCheck", [this] {
        if (auto* picker = findAncestor<Zan_layerEventMuiltSelect>()) picker->onCheck(option_);
    });
}

Size Zan_layerEventMuiltSelectUnit::getNodeSize() const {
    return size_->getContentSize();
}

// Reads the unit at the moment of the call, so it suits a freshly built cell. With getNum 2 and
// two chosen, those two are selected and uncovered and the others are covered; with the unit gone,
// neither mark shows.
void Zan_layerEventMuiltSelectUnit::setDark() {
    const Zan_MoneyEevntUnit* unit = findUnit(activityID_, drawID_);
    const bool chosen = unit && unit->getItemChoose(option_.typeID, option_.isGer);
    const bool full = unit && unit->chosen.size() >= unit->getNum;
    check_->setSelected(chosen);
    dark_->setVisible(full && !chosen);
}
