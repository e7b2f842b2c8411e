/*
 * Lays out a fixed column, with the description block on top and one row per round below it, and
 * keeps its countdown running. Sizes and positions are worked out once in the constructor. Later
 * changes to the rounds only redraw the existing rows, which are found by using the round's id as
 * the child tag.
 */
#include "Game/events/view/giftMoney/Zan_ActivityLayerList.h"

#include <bitset>

#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/view/giftMoney/Zan_GiftMoneyActivityUint.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/nodes/Label.h"

namespace {

// Moves the node by the gap between the wanted centre and its present one, so the result does not
// depend on its anchor point.
void centreAt(Node& node, Point centre) {
    node.setPosition(node.getPosition() + centre - node.getBounds().center());
}

}  // namespace

Zan_NodeActivityDescribe::Zan_NodeActivityDescribe() {
    loadLayout("ccbfiles/obj_event_unit_0.ccbi");
}

void Zan_NodeActivityDescribe::bind(LayoutBinder& layout) {
    layout.member("m_pTimeCount", timeCount_);
    layout.member("m_pDiscription", description_);
    layout.member("size", size_);
}

void Zan_NodeActivityDescribe::setDiscribe(std::string_view text) {
    description_->setText(text);
}

void Zan_NodeActivityDescribe::setTimeLeft(std::string_view text) {
    timeCount_->setText(text);
}

Size Zan_NodeActivityDescribe::getNodeSize() const {
    return size_->getContentSize();
}

Ref<Zan_ActivityLayerList> Zan_ActivityLayerList::create() {
    if (Zan_GiftMoneyManager::getInstance()->getRebateList().empty()) return nullptr;
    return make<Zan_ActivityLayerList>();
}

Zan_ActivityLayerList::Zan_ActivityLayerList() : describe_(make<Zan_NodeActivityDescribe>()) {
    const Zan_GiftMoneyManager& event = *Zan_GiftMoneyManager::getInstance();
    const auto& rounds = event.getRebateList();
    const Size block = describe_->getNodeSize();
    // This row is made only to be measured; the height has to be known before anything is placed.
    const float rowHeight = make<Zan_GiftMoneyActivityUint>()->getSize().height;
    const float height = block.height + static_cast<float>(rounds.size()) * rowHeight;
    setContentSize({block.width, height});
    centreAt(*describe_, {block.width / 2, height - block.height / 2});
    describe_->setDiscribe(event.getDescribe());
    addChild(describe_);
    // Heights count from the bottom. With a block of 100 and three rows of 50 the column is 250
    // high: the block is centred at 200 and the rows at 125, 75 and 25.
    float y = static_cast<float>(rounds.size()) * rowHeight - rowHeight / 2;
    for (const Zan_DataRebateItem& round : rounds) {
        const auto row = make<Zan_GiftMoneyActivityUint>();
        row->setActivityID(round.rebateID);
        centreAt(*row, {block.width / 2, y});
        addChild(row, 0, round.rebateID);
        y -= rowHeight;
    }
    showTimeLeft();
    timers().every("countdown", 1, [this] { showTimeLeft(); });
}

// Past its end the event closes, and asks again each second for as long as the column is shown.
void Zan_ActivityLayerList::showTimeLeft() {
    const int32_t left = Zan_GiftMoneyManager::getInstance()->getTimeLeft();
    // Zero is still drawn; only a negative rest closes the event.
    if (left < 0) return Zan_GiftMoneyManager::getInstance()->exitActivity();
    describe_->setTimeLeft(NSGameHelper::formatTimeStringDDHMS(left));
}

// Each row once, however often the list names its round.
void Zan_ActivityLayerList::reset() {
    // One bit for each value that an 8-bit round id can take.
    std::bitset<256> done;
    for (const Zan_DataRebateItem& round : Zan_GiftMoneyManager::getInstance()->getRebateList()) {
        if (done.test(round.rebateID)) continue;
        done.set(round.rebateID);
        // A round that was not there when the column was built has no row, and is passed over.
        if (auto* row = getChildByTag<Zan_GiftMoneyActivityUint>(round.rebateID))
            row->setActivityID(round.rebateID);
    }
}
