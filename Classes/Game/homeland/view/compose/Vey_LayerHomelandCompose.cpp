/*
 * Turns a chosen number of one item into something else, in one of two ways settled when the
 * window opens: a mega stone is resolved, any other item is composed by its recipe. onResetWnd()
 * finds the maximum for that way and starts the counter there, and step() moves it. The action
 * button sends one request and holds busy_, which turns away further steps and taps meanwhile. The
 * reply to either request clears the messages, tells the outcome and closes the window.
 */
#include "Game/homeland/view/compose/Vey_LayerHomelandCompose.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/items/data/ItemDecomposeMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// How a mega stone goes into a resolve request.
constexpr auto resolvedItem = static_cast<ResolveKind>(5);

}  // namespace

Vey_LayerHomelandCompose::Vey_LayerHomelandCompose(uint64_t itemUID) : itemUID_(itemUID) {
    loadLayout("ccbfiles/gui_homeland_compose.ccbi");
    // An unknown UID leaves typeID_ as it was, and isMegaStone() then judges that value.
    if (const ItemData* item = ItemManager::getInstance()->getItemDataByUID(itemUID)) typeID_ = item->itemID;
    resolving_ = isMegaStone(typeID_);
    listen<HomeSteadComposeResult>([this](const HomeSteadComposeResult& reply) {
        Zan_Message::removeALLMessage();
        const ItemTemplete* target = ItemManager::getInstance()->getItemTempleteByID(target_);
        // The target comes from the recipe that onResetWnd() last read. A result other than 0, 1
        // or 2 closes the window without a message.
        if (reply.result == 0 && target)
            Zan_Message::showMessage(format(getText("50000035"), target->name, getCount()));
        if (reply.result == 1) Zan_Message::showMessage(getText("50000036"));
        if (reply.result == 2) Zan_Message::showMessage(getText("50000037"));
        close();
    });
    listen<ItemDecomposeResult>([this](const ItemDecomposeResult& reply) {
        Zan_Message::removeALLMessage();
        Zan_Message::showMessage(getText(reply.result == 1 ? "30000087" : "30000088"));
        close();
    });
}

void Vey_LayerHomelandCompose::bind(LayoutBinder& layout) {
    count_.bindLabel(layout, "m_pBuyNumberTTF");
    layout.member("m_pTitle", title_);
    layout.member("m_pItemNum", owned_);
    layout.member("m_pDescribeTTF", description_);
    layout.member("m_pMaxItemNumTTF", maximumLabel_);
    layout.member("m_pMaxLabel", maximumCaption_);
    layout.member("m_pItemIcon", icon_);
    layout.member("m_pItemFrame", frame_);
    layout.member("m_pDec1Btn_gray", dec1Cover_);
    layout.member("m_pInc1Btn_gray", inc1Cover_);
    layout.member("m_pDec10Btn_gray", dec10Cover_);
    layout.member("m_pInc10Btn_gray", inc10Cover_);
    layout.member("m_pComposeBtn", action_);
    layout.button("onBuyInc10", [this] { step(10); });
    layout.button("onBuyInc1", [this] { step(1); });
    layout.button("onBuyDes1", [this] { step(-1); });
    layout.button("onBuyDes10", [this] { step(-10); });
    layout.button("onMultiCloseClick", &Vey_LayerHomelandCompose::close);
    layout.button("onMultiBuyClick", &Vey_LayerHomelandCompose::onMultiBuyClick);
}

void Vey_LayerHomelandCompose::onResetWnd() {
    if (itemUID_ == 0) return;
    NSGameHelper::setItemIconDetailByUid(itemUID_, {.picture = icon_, .frame = frame_});
    const int64_t owned = ItemManager::getInstance()->getItemEntityCount(typeID_);
    if (!resolving_) {
        const auto* homeland = findEntrance<Vey_HomeLandInterface>();
        if (const Vey_HomeSteadComposeData* recipe = homeland->getComposeDataByTypeID(typeID_)) {
            const std::string pattern = getText(isMegaFragment(recipe->costTypeID) ? "30000045" : "50000034");
            target_ = recipe->targetID;
            const ItemTemplete* cost = ItemManager::getInstance()->getItemTempleteByID(recipe->costTypeID);
            const ItemTemplete* target = ItemManager::getInstance()->getItemTempleteByID(recipe->targetID);
            // The text needs the stars of both items, but the maximum below is set even when one
            // of them is unknown.
            if (cost && target)
                description_->setText(
                    format(pattern, recipe->needNum, cost->itemStar, recipe->getNum, target->itemStar));
            maximum_ = composeMaximum(owned, recipe->needNum);
        }
    } else {
        description_->setText(getText("30000091"));
        // Clamped while still 64 bits wide, so that a huge count cannot wrap when narrowed to int.
        // The cap also bounds the request, which lists each stone separately.
        maximum_ = static_cast<int>(std::clamp<int64_t>(owned, 0, mostStonesResolved));
        maximumCaption_->setText(getText("30000089"));
        // The dialog is named after what its button does.
        title_->setText(getText("30000090"));
        // action_ is bound as a plain node; if the layout has no Button there, its title is left
        // alone.
        if (auto* button = dynamic_cast<Button*>(action_.get()))
            NSGameHelper::setControlButtonTitleAllState(button, getText("30000090"));
    }
    owned_->setText(shown::count(owned));
    // The counter starts at the maximum, so one tap on the action button uses as much as possible.
    count_.setMaximum(maximum_);
    count_.setCount(maximum_);
    if (maximum_ == 0) count_.showNone();
    maximumLabel_->setText(shown::count(maximum_));
    showCovers();
}

void Vey_LayerHomelandCompose::step(int amount) {
    // Keeps the counter still while a request is out, because the success message names the count
    // it shows.
    if (busy_) return;
    // With a maximum of 0 there is nothing to step through, and the counter keeps showing none.
    if (maximum_ > 0) count_.step(amount);
    showCovers();
}

void Vey_LayerHomelandCompose::showCovers() {
    const int count = getCount();
    // The covers grey out steps that lead nowhere. With a maximum of 7, a count of 7 covers both
    // increases and a count of 1 both decreases; a count of 0 with a maximum of 0 covers all four.
    inc1Cover_->setVisible(count >= maximum_);
    inc10Cover_->setVisible(count >= maximum_);
    dec1Cover_->setVisible(count <= 1 || count > maximum_);
    dec10Cover_->setVisible(count <= 1 || count > maximum_);
}

void Vey_LayerHomelandCompose::onMultiBuyClick() {
    const int count = getCount();
    if (count < 1 || busy_) return;
    // The item may have gone since the window opened; then no request is sent and busy_ is not
    // held.
    if (!ItemManager::getInstance()->getItemDataByUID(itemUID_)) return;
    // Held before either request goes out, so that a quick second tap does not send it twice.
    busy_.hold(Zan_Message::usualWaitSeconds);
    // Composing names the item's type and a count, whereas resolving names this one UID.
    if (!resolving_)
        return findEntrance<Vey_HomeLandInterface>()->cs_homestead_compose(typeID_,
                                                                           static_cast<uint16_t>(count));
    Zan_Message::showWait();
    // The count travels as repetition: 3 stones are three equal pairs of the same kind and UID.
    send(ItemDecompose{std::vector(static_cast<size_t>(count), std::pair{resolvedItem, itemUID_})});
}

void Vey_LayerHomelandCompose::close() {
    popLayer(Reset::yes);
}
