/*
 * Puts the gift money column into a scroll view and the scroll view into the page's layout. When
 * new round data arrives, the page passes a reset down through the layer to the column, which
 * redraws its rows in place and so keeps the scroll position.
 */
#include "Game/events/view/giftMoney/Zan_MainLayerGiftMoney.h"

#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/view/giftMoney/Zan_ActivityLayerList.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Zan_GiftMoneyActivityLayer::Zan_GiftMoneyActivityLayer(Size size) {
    setContentSize(size);
    list_ = Zan_ActivityLayerList::create();
    // Without rounds there is no column, and the layer stays empty: reset then does nothing and
    // getScrollor finds no view.
    if (!list_) return;
    const auto view = make<ScrollView>(size, engine::ScrollDirection::vertical);
    view->setContainer(list_);
    addChild(view, 0, scrollerTag);
    view->scrollToTop();
}

ScrollView* Zan_GiftMoneyActivityLayer::getScrollor() const {
    return getChildByTag<ScrollView>(scrollerTag);
}

void Zan_GiftMoneyActivityLayer::reset() {
    if (list_) list_->reset();
}

Zan_MainLayerGiftMoney::Zan_MainLayerGiftMoney() {
    loadLayout("ccbfiles/obj_event_1.ccbi");
    name_->setText(Zan_GiftMoneyManager::getInstance()->getActivityName());
    // The same tag marks this layer in its holder and the scroll view inside the layer. They do
    // not clash, because each is looked up from its own parent.
    scroller_->addChild(make<Zan_GiftMoneyActivityLayer>(scroller_->getContentSize()), 0,
                        Zan_GiftMoneyActivityLayer::scrollerTag);
    // The manager has stored the new rounds before this runs.
    onArrival({ActivityRebateInfoReply::id}, [this] {
        if (auto* layer =
                scroller_->getChildByTag<Zan_GiftMoneyActivityLayer>(Zan_GiftMoneyActivityLayer::scrollerTag))
            layer->reset();
    });
}

void Zan_MainLayerGiftMoney::bind(LayoutBinder& layout) {
    layout.member("m_pEventName", name_);
    layout.member("m_pNodeScroller", scroller_);
    layout.member("m_pNode", mark_);
}

// Null when the page has no layer, or when the layer was made without rounds, so callers must test
// it.
ScrollView* Zan_MainLayerGiftMoney::getScrollow() const {
    const auto* layer =
        scroller_->getChildByTag<Zan_GiftMoneyActivityLayer>(Zan_GiftMoneyActivityLayer::scrollerTag);
    return layer ? layer->getScrollor() : nullptr;
}
