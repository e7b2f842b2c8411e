/*
 * Shows the mystery shop's goods together with the player's balances, the price of a refresh and a
 * countdown. A press on refresh only checks that it can be paid and sends the request. The page is
 * redrawn by the messages named in the constructor, and each redraw reads balances and notes again
 * and restarts the countdown.
 */
#include "Game/shop/view/Zan_ShopMystery.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/Vey_CommonShopUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// The left cell of the third row, at which the guide points.
constexpr int tutorialPlace = 4;

uint32_t notesOwned() {
    return ItemManager::getInstance()->getItemEntityCount(ItemId::refreshTicket);
}

constexpr GoodsPageKind mysteryPage{
    .layout = "ccbfiles/gui_shop1_0.ccbi",
    .makeCell = [](uint16_t shopId, uint16_t goodsId, int place) -> Ref<Node> {
        // Only place 4 is handed on as 4; places 0, 1 and 5, like the rest, give 1.
        auto cell = make<Vey_CommonShopUnit>(shopId, goodsId, place == tutorialPlace ? tutorialPlace : 1);
        cell->setAvalubleVisible(false);
        return cell;
    },
};

}  // namespace

Zan_ShopMystery::Zan_ShopMystery() : GoodsPage(ShopId::mystery, mysteryPage) {
    loadLayout(kind_.layout);
    redrawOn({ShopRefreshResult::id, ShopEncounterReply::id, ShopAutoRefresh::id});
}

void Zan_ShopMystery::bind(LayoutBinder& layout) {
    GoodsPage::bind(layout);
    layout.member("shopPage2", pageNode_);
    layout.member("m_pRefreshTime", refreshTime_);
    layout.member("m_pFreshCount", freshCount_);
    layout.member("m_pReputation", reputation_);
    layout.member("m_pGold", gold_);
    layout.member("m_pStoneNum", stoneNum_);
    layout.member("m_pUnionCoinSp", refreshCurrency_);
    layout.button("onGerClicked", [] {});
    layout.button("onFreshClick", &Zan_ShopMystery::onFreshClick);
}

void Zan_ShopMystery::onEnter() {
    GoodsPage::onEnter();
    Vey_RoleSoundSystem::getInstance()->playRoleSound(0);
}

void Zan_ShopMystery::onResetWnd() {
    GoodsPage::onResetWnd();
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    reputation_->setText(NSGameHelper::FormatNumber(role->getReputation()));
    gold_->setText(shown::count(role->getDiamonds()));
    // One note pays for one refresh: an owner of 3 notes sees the price 1 with the note's icon, an
    // owner of none sees 10 with the other icon.
    const bool hasNote = notesOwned() > 0;
    freshCount_->setText(hasNote ? "1" : format("%d", refreshDiamonds));
    NSGameHelper::setSpriteFrameWithFrameCache(refreshCurrency_,
                                               hasNote ? "ico_mystery.png" : "ico_gold_0.png");
    stoneNum_->setText(shown::count(notesOwned()));
    // The callback writes to `refreshTime_`, so the countdown may start only once `bind` has run.
    countdown_.start(Zan_ShopManager::getInstance()->getMysteryShop().refreshsec, [this](int secondsLeft) {
        refreshTime_->setText(NSGameHelper::formatTimeStringHMS(secondsLeft));
    });
}

void Zan_ShopMystery::onFreshClick() {
    // One note is enough whatever the diamonds; without a note, 10 diamonds pass and 9 do not. The
    // request names only the shop, not the means of payment.
    if (notesOwned() == 0 && Zan_RoleData::getInstance()->getDiamonds() < refreshDiamonds)
        return Zan_Message::showMessage("钻石和黑市货币都不足");
    // Shown after the check, so that a refusal leaves no wait notice behind.
    Zan_Message::showWait();
    Zan_ShopManager::getInstance()->cs_shop_refresh(ShopId::mystery);
}
