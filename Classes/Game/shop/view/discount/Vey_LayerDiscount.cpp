/*
 * Shows one sale in a dialog that either rewards payment or exchanges goods, as the activity's
 * type decides. The constructor loads the matching layout, restores the player's no-tip choice and
 * starts a clock that ticks each second and disables the action button when the sale ends. A
 * redraw fills the lists from the first offer in the manager's config. The button handlers read
 * the first offer too, and close the dialog before they send a request or lead to recharge.
 */
#include "Game/shop/view/discount/Vey_LayerDiscount.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/DiscountRules.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

namespace {

constexpr Size iconSize{120, 176};
/// What a name needs below an icon beyond its first line, when it takes a second.
constexpr float secondNameLine = 24;
/// The row that stands in the middle of a list area in place of its list.
constexpr int centredTag = 12001;

const Vey_DiscountManager& discounts() {
    return *Vey_DiscountManager::getInstance();
}

/// Named, and opening its details.
Ref<Node> monsterIcon(const ActivityEntry& entry, Zan_NodeGer::Style style) {
    // The result is tested for null before it is set up, and a null goes on to `inHolder`, which
    // passes it through.
    Ref<Zan_NodeGer> monster = Zan_NodeGer::createwithname2(entry.typeID, static_cast<uint32_t>(entry.count),
                                                            entry.level, entry.rank, style);
    if (monster) {
        monster->setNameVisible(true);
        monster->setMenuTouch(true);
        monster->setIsClick(true);
    }
    return monster;
}

Ref<Node> gainIcon(const ActivityEntry& entry) {
    if (entry.isGer) return monsterIcon(entry, Zan_NodeGer::Style::counted);
    return Zan_NodeItem::create2(entry.typeID, static_cast<uint32_t>(entry.count));
}

/// What the player has against what it takes.
Ref<Node> costIcon(const ActivityEntry& entry) {
    if (entry.isGer) return monsterIcon(entry, Zan_NodeGer::Style::material);
    // A negative count is raised to 0 before the cast, as -1 would otherwise turn into a huge
    // unsigned number.
    return Zan_NodeItem::create(entry.typeID, static_cast<uint64_t>(entry.count),
                                static_cast<uint64_t>(std::max<int64_t>(ownedOf(entry), 0)),
                                Zan_NodeItem::Tap::opensDetail);
}

/// The icon in a holder of its list, raised so that a name of two lines stays inside the list's area.
Ref<Node> inHolder(const Ref<Node>& icon) {
    if (!icon) return nullptr;
    const auto holder = make<Node>();
    holder->setContentSize(iconSize);
    addCentered(*holder, icon);
    // The lift is half of 24, so 12, added to the centred position; it must therefore follow
    // `addCentered`.
    icon->setPosition(icon->getPosition() + Point{0, secondNameLine / 2});
    return holder;
}

}  // namespace

Ref<Vey_LayerDiscount> Vey_LayerDiscount::create(const p_activity_unit& activity) {
    // Other types give null, so a caller must test the result. Past this point whatever is not pay
    // can be treated as exchange.
    if (activity.type != DiscountType::pay && activity.type != DiscountType::exchange) return nullptr;
    return make<Vey_LayerDiscount>(activity);
}

Vey_LayerDiscount::Vey_LayerDiscount(const p_activity_unit& activity) : activity_(activity) {
    loadLayout(isPay() ? "ccbfiles/gui_main_discount.ccbi" : "ccbfiles/gui_main_discount_1.ccbi");
    // The key joins player and activity, so the choice made for one sale does not silence another.
    noTip_ = engine::settings().getBool(
        discountNoTipKey(Zan_RoleData::getInstance()->getUID(), activity_.realActivityID));
    // Needs `noTipCheck_`, which is bound while the layout loads, so `loadLayout` has to come
    // first.
    noTipCheck_->setSelected(noTip_);
    // Run once directly, so that the time and the button are right before the timer's first tick.
    updateTime();
    timers().every("updateTime", 1.0f, [this] { updateTime(); });
}

void Vey_LayerDiscount::bind(LayoutBinder& layout) {
    layout.member("m_pIcon1", gainArea_);
    layout.member("m_pNeed1", costArea_);
    layout.member("number", number_);
    layout.member("title", title_);
    layout.member("time", time_);
    layout.member("activitytimes", times_);
    layout.member("ActivityTimeNode", timesNode_);
    layout.member("ExchangeBtn", exchange_);
    layout.member("PayBtn", pay_);
    layout.member("notshowcheck", noTipCheck_);
    layout.member("NodeMenu1", menu1_);
    layout.member("NodeMenu2", menu2_);
    layout.button("onCloseClicked", &Vey_LayerDiscount::close);
    layout.button("onNoTipClick", &Vey_LayerDiscount::onNoTipClick);
    layout.button("onExchangeClicked", &Vey_LayerDiscount::onExchangeClicked);
    layout.button("onPayClicked", &Vey_LayerDiscount::onPayClicked);
}

void Vey_LayerDiscount::updateTime() {
    // Made signed before subtracting, so a sale that is over gives a negative number. With an end
    // of 1000, time 940 leaves 60 seconds; at 1000 exactly nothing is left and the button goes
    // off.
    const int64_t left = static_cast<int64_t>(activity_.endTime) - serverTime();
    time_->setText(left > 0 ? NSGameHelper::formatTimeStringDDHMS(left) : getText("40000033"));
    (isPay() ? pay_ : exchange_)->setEnabled(left > 0);
}

void Vey_LayerDiscount::onNoTipClick() {
    noTip_ = !noTip_;
    noTipCheck_->setSelected(noTip_);
    engine::settings().setBool(
        discountNoTipKey(Zan_RoleData::getInstance()->getUID(), activity_.realActivityID), noTip_);
}

void Vey_LayerDiscount::onResetWnd() {
    // Both lists are emptied first, so no old list rows stay when the page below returns early for
    // lack of offers.
    gains_.show(gainArea_, 0, [](int) { return Ref<Node>(); });
    costs_.show(costArea_, 0, [](int) { return Ref<Node>(); });
    isPay() ? showPayPage() : showExchangePage();
}

// One or two entries become a centred row; none, or three and more, go to the scrolling list.
// `menu` is hidden for up to three entries and otherwise left as it is.
void Vey_LayerDiscount::showEntries(Node& area, RowList& list, Node& menu, std::vector<ActivityEntry> entries,
                                    MakeIcon makeIcon) {
    if (entries.size() > mostEntries) entries.resize(mostEntries);
    const size_t count = entries.size();
    for (const Ref<Node>& child : area.getChildren()) {
        if (child->getTag() == centredTag) child->removeFromParent();
    }
    if (count == 0 || count == 3) menu.setVisible(false);
    if (count == 1 || count == 2) {
        // Too few to scroll: they stand in the middle.
        menu.setVisible(false);
        list.show(&area, 0, [](int) { return Ref<Node>(); });
        const auto row = make<Node>();
        // Two entries make a row 240 wide, with holders at 0 and 120.
        row->setContentSize({iconSize.width * static_cast<float>(count), iconSize.height});
        for (size_t index = 0; index < count; ++index) {
            // An entry without an icon leaves a gap, because the position follows the index and
            // not the number of holders added.
            if (const Ref<Node> holder = inHolder(makeIcon(entries[index]))) {
                holder->setPosition({iconSize.width * static_cast<float>(index), 0});
                row->addChild(holder);
            }
        }
        row->setTag(centredTag);
        addCentered(area, row);
        return;
    }
    // `makeIcon` is captured by value, so the list can go on making cells after this function has
    // returned.
    list.show(&area, iconSize, std::move(entries),
              [makeIcon](const ActivityEntry& entry) { return inHolder(makeIcon(entry)); });
}

void Vey_LayerDiscount::showPayPage() {
    const DiscountConfig<p_pay_config_unit>& pay = discounts().getPayConfig();
    title_->setText(pay.text);
    if (pay.offers.empty()) return;
    const p_pay_config_unit& reward = pay.offers.front();
    number_->setText(shown::countOf(activity_.payInThisActivity, reward.payRank));
    // Paying exactly the rank counts: for a rank of 100, a payment of 100 reaches it and 99 does
    // not. `onPayClicked` repeats this test, so title and action agree.
    const bool reached = activity_.payInThisActivity >= reward.payRank;
    timesNode_->setVisible(reached);
    pay_->setTitle(reached ? "兑换" : "充值");
    if (reached)
        times_->setText(shown::countOf(int64_t{reward.totalTimes} - reward.times, reward.totalTimes));
    showEntries(*gainArea_, gains_, *menu1_, saleEntries(reward.reward), gainIcon);
}

void Vey_LayerDiscount::showExchangePage() {
    const DiscountConfig<p_exchange_config_unit>& exchange = discounts().getExchangeConfig();
    title_->setText(exchange.text);
    if (exchange.offers.empty()) return;
    const p_exchange_config_unit& offer = exchange.offers.front();
    timesNode_->setVisible(true);
    // What is left comes first: a total of 5 with 2 used gives 3 and 5. The widening to 64 bits
    // keeps the subtraction from wrapping.
    times_->setText(shown::countOf(int64_t{offer.totalTimes} - offer.times, offer.totalTimes));
    // Costs take the first menu here and gains the second, whereas the pay page gives its gains
    // the first.
    showEntries(*costArea_, costs_, *menu1_, saleEntries(offer.cost), costIcon);
    showEntries(*gainArea_, gains_, *menu2_, saleEntries(offer.gain), gainIcon);
}

void Vey_LayerDiscount::onPayClicked() {
    const auto& offers = discounts().getPayConfig().offers;
    if (offers.empty()) return;
    // Worked out before `close`, since `activity_` is part of the dialog and must not be needed
    // once that is closed.
    const bool reached = activity_.payInThisActivity >= offers.front().payRank;
    close();
    if (!reached) return Zan_RoleData::goCharge();
    Vey_DiscountManager::getInstance()->cs_discount_pay_activity(offers.front().ID);
}

void Vey_LayerDiscount::onExchangeClicked() {
    const auto& offers = discounts().getExchangeConfig().offers;
    if (offers.empty()) return;
    const p_exchange_config_unit& offer = offers.front();
    close();
    // Only the diamonds are compared here: for a cost of 50, a player with 49 is offered a
    // recharge, and one with 50 goes on to the request.
    if (Zan_RoleData::getInstance()->getDiamonds() < static_cast<int64_t>(offer.cost.goldNum)) {
        return Zan_RoleData::offerRecharge(getText("10000040"), getText("20000193"));
    }
    Vey_DiscountManager::getInstance()->cs_discount_exchange(offer.ID);
}
