/*
 * Builds the seed choice and the unlock reminder for one machine number and hands the player's
 * decision to the field screen, which is looked up among the ancestors. The seed dialog fills two
 * rows with a cell for each seed that has a row. A tap on a cell goes straight to the dialog, or
 * first through a purchase question, and the dialog then tells the field and closes itself.
 * Nothing here sends a request; that is left to the field.
 */
#include "Game/homeland/view/field/Vey_LayerHomeLandChooseSeed.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/CurrencyLooks.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_LayerHomeLandChooseSeed::Vey_LayerHomeLandChooseSeed(Vey_HomeLandInterface& homeland, int number)
    : homeland_(homeland), number_(number) {
    loadLayout("ccbfiles/gui_homeland_seedtype.ccbi");
}

void Vey_LayerHomeLandChooseSeed::bind(LayoutBinder& layout) {
    layout.member("node_coin", coinRow_);
    layout.member("node_reputation", reputationRow_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
}

// A row lists its kind of seed side by side, in the table's order.
void Vey_LayerHomeLandChooseSeed::onResetWnd() {
    // The rows must be emptied first, because a cell's place is worked out from the number of
    // children already in its row. Left in, the old cells would push the new ones to the right.
    coinRow_->removeAllChildren();
    reputationRow_->removeAllChildren();
    const Vey_HomeLandConfigure& configure = homeland_.getConfigure();
    const Vey_HomelandProduct* product = configure.getBaseProduct(Zan_RoleData::getInstance()->getLevel());
    bool first = true;
    for (const Vey_HomeLandSeedCfg& seed : configure.seeds) {
        // A seed of any other type has no row and is skipped, even though it is in the table.
        Node* row = seed.type == SeedType::coin         ? coinRow_.get()
                    : seed.type == SeedType::reputation ? reputationRow_.get()
                                                        : nullptr;
        if (!row) continue;
        // The exchange yields true for the first cell made and false from then on. It comes after
        // the skip, so a seed without a row does not use up the true.
        const auto cell = make<Vey_NodeHomeLandSeed>(seed, std::exchange(first, false));
        const Size size = cell->getContentSize();
        // Counted before the cell is added. With cells 100 wide, the third one in a row finds 2
        // placed and gets its centre at x = 2 * 100 + 50 = 250.
        const auto placed = static_cast<float>(row->getChildren().size());
        cell->setPosition({placed * size.width + 0.5f * size.width, 0.5f * size.height});
        // Without a product entry for the player's level the cell shows a yield of 0.
        cell->setProduct(product ? product->getRealProduct(seed.typeID, seed.type) : 0);
        row->addChild(cell);
    }
}

void Vey_LayerHomeLandChooseSeed::onSeedSelected(uint16_t seedTypeID) {
    // The field is told before the pop, while this layer still hangs in the tree that the search
    // climbs. If no field is found, the dialog only closes.
    if (Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>())
        field->onSelectedSeed(seedTypeID, number_);
    popLayer(Reset::no);
}

Vey_NodeHomeLandSeed::Vey_NodeHomeLandSeed(const Vey_HomeLandSeedCfg& seed, bool keepsTutorialAnchors)
    : seed_(seed) {
    loadLayout("ccbfiles/obj_homeland_seedtype.ccbi");
    // The cells all load the same layout, so they would all bring the same anchors; only the cell
    // that was told to keep them does.
    if (!keepsTutorialAnchors) tutorialAnchors().clear();
    setIgnoresAnchor(false);
    // The dialog positions a cell by its centre, adding half its size, and that relies on this
    // anchor.
    setAnchor({0.5f, 0.5f});
}

void Vey_NodeHomeLandSeed::bind(LayoutBinder& layout) {
    layout.member("node_free", free_);
    layout.member("node_pay", pay_);
    layout.member("node_have", have_);
    layout.member("ttf_price", price_);
    layout.member("ttf_count", count_label_);
    layout.member("m_pProductValue", product_);
    layout.member("m_pProductIcon", productIcon_);
    layout.member("sp_icon", icon_);
    layout.member("sp_frame", frame_);
    layout.button("onSeedSelectClicked", &Vey_NodeHomeLandSeed::onSeedSelectClicked);
    layout.button("onItemClicked", [this] { Vey_LayerItemDetail::showItemDetailByTID(seed_.typeID); });
}

void Vey_NodeHomeLandSeed::setProduct(uint32_t yield) {
    product_->setText(shown::count(yield));
}

// Settles which of three states the cell shows, free, owned or to be bought, and leaves in count_
// what a tap will go by.
void Vey_NodeHomeLandSeed::onResetWnd() {
    // What the seed yields, with the picture that every screen shows for that currency.
    showCurrencyIcon(productIcon_,
                     seed_.type == SeedType::reputation ? Currency::reputation : Currency::coins);
    if (seed_.price == 0) {
        free_->setVisible(true);
        pay_->setVisible(false);
        have_->setVisible(false);
        // Not a count from the bag: any value above 0 lets the tap go through without the purchase
        // question.
        count_ = 1;
    } else {
        free_->setVisible(false);
        count_ = ItemManager::getInstance()->getItemEntityCount(seed_.typeID);
        pay_->setVisible(count_ == 0);
        have_->setVisible(count_ > 0);
        if (count_ > 0)
            count_label_->setText(shown::count(count_));
        else
            price_->setText(shown::count(seed_.price));
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(seed_.typeID);
    // Without a template the price or count set above stays, but the name, picture and star
    // colours are not touched.
    if (!item) return;
    // Kept for the text of the purchase question.
    name_ = item->name;
    NSGameHelper::setItemIconDetailByTid(seed_.typeID, 0, {.picture = icon_});
    for (Node* tinted : {static_cast<Node*>(price_.get()), static_cast<Node*>(count_label_.get()),
                         static_cast<Node*>(frame_.get())})
        NSGameHelper::setColorByStar(tinted, item->itemStar);
}

void Vey_NodeHomeLandSeed::onSeedSelectClicked() {
    // Done before the branch, so the tutorial step counts even if the player then declines to buy.
    completeOpenTutorialStep();
    // Goes by the count of the last reset; the bag is not asked again here.
    if (count_ > 0) return onComformCallBack();
    showPayConfirm();
}

// Confirming takes the same path as a tap on an owned seed, so the field gets only the seed's type
// and not whether it was bought. Cancelling has no handler and leaves the choice open.
void Vey_NodeHomeLandSeed::showPayConfirm() {
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = format(getText("20000274"), name_, seed_.price),
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = guarded(this, [this] { onComformCallBack(); })});
}

void Vey_NodeHomeLandSeed::onComformCallBack() {
    if (auto* choice = findAncestor<Vey_LayerHomeLandChooseSeed>()) choice->onSeedSelected(seed_.typeID);
}

Vey_LayerUnLockMachineRemind::Vey_LayerUnLockMachineRemind(Vey_HomeLandInterface& homeland, int number)
    : homeland_(homeland), number_(number) {
    loadLayout("ccbfiles/gui_homeland_unlock.ccbi");
}

void Vey_LayerUnLockMachineRemind::bind(LayoutBinder& layout) {
    layout.member("ttf_count", diamonds_);
    layout.member("ttf_level", level_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
    layout.button("onCancelClicked", [this] { popLayer(Reset::no); });
    layout.button("onComformClicked", &Vey_LayerUnLockMachineRemind::onComformClicked);
}

void Vey_LayerUnLockMachineRemind::onResetWnd() {
    const Vey_HomeLandMachineCfg* machine = homeland_.getConfigure().queryMchineByNumber(number_);
    // For a number without a configuration the labels keep the text they had.
    if (!machine) return;
    level_->setText(shown::level(machine->unlockLevel));
    diamonds_->setText(shown::count(machine->unlockDiamond));
}

// As with the seed choice, the field is told before the pop, since it is found through the
// ancestors. The field shows the wait message and sends the request.
void Vey_LayerUnLockMachineRemind::onComformClicked() {
    if (Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>())
        field->onUnlockMachineConform(number_);
    popLayer(Reset::no);
}
