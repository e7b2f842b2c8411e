/*
 * Lists the summon boxes in rows and shows what a draw from them brings. A row's button puts up
 * the wait box and sends the draw through the shop manager; the reply comes to the list, not to
 * the row. The list then removes the wait box, takes the rewards from the manager and opens a
 * window for one reward or for several on the running scene.
 */
#include "Game/shop/view/summon/Zan_LayerShopBox.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

// Over 16 minutes, so in practice it is the reply that ends the wait: sc_box_shop removes the box.
constexpr float drawWaitSeconds = 999;
constexpr uint16_t summonShareType = 10006;

}  // namespace

Zan_NodeShopBoxUnit::Zan_NodeShopBoxUnit(SummonBox box) : box_(box) {
    loadLayout("ccbfiles/obj_item_shopunit_3.ccbi");
}

void Zan_NodeShopBoxUnit::bind(LayoutBinder& layout) {
    layout.member("icon", icon_);
    layout.member("name", name_);
    layout.member("desc", description_);
    layout.member("money1", price1_);
    layout.member("money10", price10_);
    layout.button("onCommit1Clicked", [this] { drawOf(DrawKind::oneByDiamonds); });
    layout.button("onCommit10Clicked", [this] { drawOf(DrawKind::tenByDiamonds); });
}

// The box's id stands for an item of the same template.
void Zan_NodeShopBoxUnit::onResetWnd() {
    const Zan_ShopBoxTemplete& box = Zan_ShopManager::getInstance()->getBoxTemplete(box_);
    // A reset can run more than once on the same row, and without this the icons would pile up.
    icon_->removeAllChildren();
    if (const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(box.ID)) {
        addCentered(*icon_, Zan_NodeItem::create(box.ID));
        name_->setText(item->name);
        description_->setText(item->description);
    }
    // Set outside the test above, so a box with no matching item still shows its prices.
    price1_->setText(shown::count(box.cost1));
    price10_->setText(shown::count(box.cost10));
}

void Zan_NodeShopBoxUnit::drawOf(DrawKind kind) {
    logInfo("{}", kind == DrawKind::oneByDiamonds ? "onCommit1Clicked" : "onCommit10Clicked");
    Zan_Message::showWait(drawWaitSeconds);
    Zan_ShopManager* shops = Zan_ShopManager::getInstance();
    // The request carries the template's ID, not the SummonBox value that the row is built from.
    shops->cs_box_shop(shops->getBoxTemplete(box_).ID, kind);
}

Zan_LayerShopBox::Zan_LayerShopBox() {
    // The row's layout is loaded first, just to measure a cell. The size is copied before the
    // list's own layout is loaded, and onResetWnd needs it to lay out the rows.
    loadResource("ccbfiles/obj_item_shopunit_3.ccbi");
    if (cellSizeNode_) cellSize_ = cellSizeNode_->getContentSize();
    loadLayout("ccbfiles/gui_main_shop_4.ccbi");
    redrawOn({BoxShopInfoReply::id});
    listen(&Zan_LayerShopBox::sc_box_shop);
    list_.setOnRowTapped([](int index) { logInfo("cell touched at index: {}", index); });
}

void Zan_LayerShopBox::bind(LayoutBinder& layout) {
    layout.member("cellSize", cellSizeNode_);
    layout.member("scrollsize", scrollSize_);
}

void Zan_LayerShopBox::onResetWnd() {
    // The row index is cast straight to SummonBox, so the rows follow the order of that enum.
    list_.show(scrollSize_, cellSize_, summonBoxCount, [](int index) -> Ref<Node> {
        return make<Zan_NodeShopBoxUnit>(static_cast<SummonBox>(index));
    });
}

void Zan_LayerShopBox::sc_box_shop(const BoxShopResult& reply) {
    // Comes before the result is checked, so that a failed draw does not leave the player behind
    // the wait box.
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return;
    RewardValues rewards = Zan_ShopManager::getInstance()->takeRewardArray();
    Scene* scene = engine::runningScene();
    if (rewards.empty() || !scene) return logInfo("rewardvalue is null");
    // One reward has a window of its own with a share type; two or more go to the window with ten
    // slots.
    if (rewards.size() == 1) {
        auto popUp = Zan_LayerRewardOne::createGer(rewards.front());
        popUp->setShareType(summonShareType);
        scene->addChild(popUp, ZOrder::detail);
        return;
    }
    scene->addChild(make<Zan_LayerRewardTen>(std::move(rewards), Zan_LayerRewardTen::monsters),
                    ZOrder::detail);
}
