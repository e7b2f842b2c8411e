/*
 * Draws one offer of the flash sale and passes a click on its button to the page. A redraw finds
 * the offer by its id, fills in the stock and the player's own limit, then lets showPrices and
 * showGoods turn the price and the goods into ActivityEntry lists for icons, names and counts.
 * showPrices also leaves behind shortOfDiamonds_, which decides whether a click leads to a
 * recharge or to the purchase.
 */
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/RewardIcons.h"
#include "Game/shop/data/DiscountRules.h"
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

const p_panic_buy_config* offerOf(uint32_t offerId) {
    // The pointer leads into the manager's list, so it is looked up for each redraw and not kept.
    // It is null for an offer that is not listed.
    return findBy(Vey_DiscountManager::getInstance()->getPanicOffers(), &p_panic_buy_config::ID, offerId);
}

// Monsters are ruled out first, as their type ids are looked up in a different table and could
// equal a currency's item id.
bool isCurrency(const ActivityEntry& entry) {
    return !entry.isGer && (entry.typeID == CurrencyItem::coins || entry.typeID == CurrencyItem::diamonds ||
                            entry.typeID == CurrencyItem::reputation);
}

/// The name of the entry's template, and the quality of its star.
std::pair<std::string, int> nameAndStar(const ActivityEntry& entry) {
    // An unknown template gives an empty name and star 0, so callers need no check of their own.
    if (entry.isGer) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(entry.typeID);
        return {monster ? monster->getGerName() : "", monster ? monster->star : 0};
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(entry.typeID);
    return {item ? item->name : "", item ? item->itemStar : 0};
}

Ref<Node> iconOf(const ActivityEntry& entry) {
    if (entry.isGer) return Zan_NodeGer::create(entry.typeID, 0, 0);
    return make<Vey_NodeItemIcon>(entry.typeID);
}

}  // namespace

Vey_PanicBuyUnit::Vey_PanicBuyUnit(uint32_t offerId) : offerId_(offerId) {
    loadLayout("ccbfiles/obj_event_unit_9.ccbi");
}

void Vey_PanicBuyUnit::bind(LayoutBinder& layout) {
    layout.member("m_pLeft", left_);
    layout.member("m_pEveryone", everyone_);
    layout.member("size", size_);
    layout.member("m_pIcon0", goodsIcon_);
    // The price icons count from 1 because m_pIcon0 is the goods' icon, while the price names
    // count from 0 and leave name3 to the goods.
    layout.members("m_pIcon{}", priceIcons_, 1);
    layout.members("name{}", priceNames_, 0);
    layout.member("name3", goodsName_);
    layout.members("num{}", priceNumbers_, 0);
    layout.member("m_pCollectBt", collect_);
    layout.button("onClickCollect", &Vey_PanicBuyUnit::onClickCollect);
}

void Vey_PanicBuyUnit::onResetWnd() {
    const p_panic_buy_config* offer = offerOf(offerId_);
    if (!offer) return;
    left_->setText(shown::count(offer->totaltime));
    // A limit of 5 with 2 bought shows 3 left out of 5. The button goes off when the two numbers
    // are equal.
    everyone_->setText(shown::countOf(int64_t{offer->personbuytime} - offer->buytime, offer->personbuytime));
    collect_->setEnabled(offer->buytime != offer->personbuytime);
    showPrices(*offer);
    showGoods(*offer);
}

void Vey_PanicBuyUnit::showPrices(const p_panic_buy_config& offer) {
    std::vector<ActivityEntry> prices = saleEntries(offer.price);
    // Prices beyond the third have no slot and are dropped.
    if (prices.size() > priceSlots) prices.resize(priceSlots);
    // Looks at the diamonds of the price alone; a shortage of another currency or item shows in
    // red below but does not set this.
    shortOfDiamonds_ = Zan_RoleData::getInstance()->getDiamonds() < static_cast<int64_t>(offer.price.goldNum);
    // A single price stands in the middle.
    const size_t first = prices.size() == 1 ? 1 : 0;
    for (size_t slot = 0; slot < priceSlots; ++slot) {
        priceIcons_[slot]->removeAllChildren();
        // One price: first is 1, so slot 1 shows price 0 and slots 0 and 2 are hidden. Two prices:
        // first is 0, so slots 0 and 1 are used and slot 2 is hidden.
        const bool used = slot >= first && slot - first < prices.size();
        priceIcons_[slot]->getParent()->setVisible(used);
        if (!used) continue;
        const ActivityEntry& price = prices[slot - first];
        const int64_t have = ownedOf(price);
        const Ref<Node> icon = iconOf(price);
        // The tag is the index among the prices, not the slot: a single price in the middle slot
        // has tag 0.
        if (icon) icon->setTag(static_cast<int>(slot - first));
        addCentered(*priceIcons_[slot], icon);
        const auto [name, star] = nameAndStar(price);
        priceNames_[slot]->setText(name);
        NSGameHelper::setQualityColor(priceNames_[slot], star);
        priceNumbers_[slot]->setText(isCurrency(price)
                                         ? shown::amount(have) + " / " + shown::amountPrice(price.count)
                                         : shown::countOf(have, price.count));
        // Holding exactly the price counts as enough and shows green.
        priceNumbers_[slot]->setColor(have < price.count ? colors::red : colors::green);
    }
}

void Vey_PanicBuyUnit::showGoods(const p_panic_buy_config& offer) {
    goodsIcon_->removeAllChildren();
    const std::vector<ActivityEntry> goods = saleEntries(offer.goods);
    // Points into the local goods list, which must outlive it. The name matches the shown
    // namespace, but a name before :: is looked up only among namespaces and types, so
    // shown::amount still finds the function.
    const ActivityEntry* shown = nullptr;
    // A currency in front wins over everything after it, monsters included.
    if (!goods.empty() && isCurrency(goods.front())) {
        shown = &goods.front();
    } else {
        // Monsters go before items, and then only they are shown; the last one of them stays.
        const bool hasMonsters =
            findIf(goods, [](const ActivityEntry& entry) { return entry.isGer; }) != nullptr;
        for (const ActivityEntry& entry : goods) {
            // Later matches overwrite earlier ones: an item, monster A and monster B show B, and
            // two items show the second.
            if (entry.isGer == hasMonsters) shown = &entry;
        }
    }
    if (!shown) return;
    addCentered(*goodsIcon_, iconOf(*shown));
    const auto [name, star] = nameAndStar(*shown);
    goodsName_->setText(
        format("%s*%s", name, isCurrency(*shown) ? shown::amount(shown->count) : shown::count(shown->count)));
    NSGameHelper::setQualityColor(goodsName_, star);
}

void Vey_PanicBuyUnit::onClickCollect() {
    // The flag is as of the last redraw, not of the click.
    if (shortOfDiamonds_) {
        return Zan_RoleData::offerRecharge(getText("10000040"), getText("20000193"));
    }
    // The page's answer is not used: a click while another buy is out simply sends nothing.
    if (auto* page = findAncestor<Vey_LayerPanicBuy>()) page->cs_panicbuy_once(offerId_);
}
