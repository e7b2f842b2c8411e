/*
 * Draws the two-column goods cell with its stock, sold-out mark and recipe count, and handles its
 * buy button. A GoodsCardKind chosen by the constructor steers the differences, so the derived
 * cells add little code of their own. onResetWnd lets GoodsCard draw first and then overrides or
 * adds to it; onBuy looks the goods up again and either goes through the count question or buys
 * one directly.
 */
#include "Game/shop/view/Vey_CommonShopUnit.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/homelandRecipes.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

namespace {

constexpr GoodsCardKind pvpCard{};
constexpr GoodsCardKind honorCard{
    .needNum = GoodsCardKind::NeedNum::megaPieces, .showsDescription = false, .completesTutorial = false};
constexpr GoodsCardKind eggCard{.left = GoodsCardKind::Left::byLimit,
                                .needNum = GoodsCardKind::NeedNum::templateOne,
                                .namesReward = true,
                                .completesTutorial = false};

// Matters only for goods limited to one; with a larger limit or none, any cell whose kind allows
// it completes the step.
constexpr int tutorialIndex = 4;
constexpr uint16_t recipeTemplateOfEggShop = 1;

// A reward whose template is not found gets 0 stars.
int starOf(const Zan_ShopGoodsReward& reward) {
    const auto typeId = static_cast<uint16_t>(reward.rewardValue);
    if (reward.isMonster()) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
        return monster ? monster->star : 0;
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId);
    return item ? item->itemStar : 0;
}

std::string descriptionOf(const Zan_ShopGoodsReward& reward) {
    const auto typeId = static_cast<uint16_t>(reward.rewardValue);
    if (reward.isMonster()) {
        const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
        return monster ? monster->gerDescription : std::string{};
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(typeId);
    return item ? item->description : std::string{};
}

}  // namespace

// The default index of 1 never matches tutorialIndex, so a caller must pass 4 to make a cell the
// tutorial's.
Vey_CommonShopUnit::Vey_CommonShopUnit(uint16_t shopId, uint16_t goodsId, int index)
    : Vey_CommonShopUnit(shopId, goodsId, pvpCard) {
    index_ = index;
}

// Keeps a reference to the kind, which therefore has to be one of the constants above or live as
// long. A reply with new bought counts redraws the cell.
Vey_CommonShopUnit::Vey_CommonShopUnit(uint16_t shopId, uint16_t goodsId, const GoodsCardKind& kind)
    : GoodsCard(shopId, goodsId), kind_(kind) {
    redrawOn({ShopBuyNumReply::id});
}

Vey_HonorShopUnit::Vey_HonorShopUnit(uint16_t goodsId)
    : Vey_CommonShopUnit(ShopId::honor, goodsId, honorCard) {}

Vey_GoldenEggShopSubItem::Vey_GoldenEggShopSubItem(uint16_t shopId, uint16_t goodsId)
    : Vey_CommonShopUnit(shopId, goodsId, eggCard) {}

// Overrides the lookup that drawing and buying both use, so the whole cell works on the egg lists.
// Any shop id but ShopId::egg reads the score list.
const Zan_ShopGoodsItem* Vey_GoldenEggShopSubItem::getGoods() const {
    const auto* egg = Vey_GoldenEggInterface::getInstance();
    const auto& goods = getShopID() == ShopId::egg ? egg->getEggShopArray() : egg->getScoreShopArray();
    return findBy(goods, &Zan_ShopGoodsItem::goodsID, getGoodsID());
}

bool Vey_CommonShopUnit::canStillBuy(const Zan_ShopGoodsItem& goods) {
    // Subtracts in 64 bits so that it cannot overflow. A limit of 5 with 3 bought leaves 2 and
    // passes; with 5 or more bought it fails.
    return goods.buyNum == Zan_ShopGoodsItem::unlimited || int64_t{goods.buyNum} - goods.realBuyNum > 0;
}

void Vey_CommonShopUnit::bind(LayoutBinder& layout) {
    GoodsCard::bind(layout);
    layout.member("dis", description_);
    layout.member("avaluble", left_);
    layout.member("m_pNeedNum", needNum_);
    layout.member("m_pAlreadySale", soldOut_);
    layout.member("m_pBuyBtn", buyButton_);
}

void Vey_CommonShopUnit::onResetWnd() {
    GoodsCard::onResetWnd();
    const Zan_ShopGoodsItem* goods = getGoods();
    // The base's early returns end only its own drawing, so the same cases are tested again before
    // front() is read.
    if (!goods || goods->rewards.empty()) return;
    const Zan_ShopGoodsReward& reward = goods->rewards.front();
    const bool canBuy = canStillBuy(*goods);
    buyButton_->setEnabled(canBuy);
    soldOut_->setVisible(!canBuy);
    if (kind_.namesReward) {
        // A count per purchase below 1 is shown as 1; a negative one would otherwise turn into a
        // huge unsigned number.
        const RewardTempleteValue value{reward.isMonster() ? RewardKind::monster : RewardKind::item,
                                        static_cast<uint16_t>(reward.rewardValue),
                                        static_cast<uint32_t>(std::max(reward.buyNumOnce, 1))};
        // Replaces the name and colour that GoodsCard::onResetWnd has just set, so it must come
        // after that call.
        name_->setText(format("%s*%s", templateName(value), shown::count(value.number)));
        NSGameHelper::setQualityColor(name_, starOf(reward));
    }
    if (description_ && kind_.showsDescription)
        description_->setText(kind_.namesReward ? descriptionOf(reward) : goods->description);
    left_->setText(leftText(*goods));
    left_->setVisible(avalubleVisible_);
    showNeedNum(*goods);
}

std::string Vey_CommonShopUnit::leftText(const Zan_ShopGoodsItem& goods) const {
    const int64_t left = int64_t{goods.buyNum} - goods.realBuyNum;
    if (goods.buyNum == Zan_ShopGoodsItem::unlimited) return getText("30000044");
    // The text gets what is left and then the limit: with a limit of 5 and 2 bought, 3 and 5.
    if (kind_.left == GoodsCardKind::Left::byLimit) return format(getText("30000085"), left, goods.buyNum);
    // Reached by Left::byRefresh only; type 0 shows the same text as unlimited goods.
    if (goods.refreshType == 0) return getText("30000044");
    return format(getText(goods.refreshType == 1 ? "30000085" : "30000084"), left, goods.buyNum);
}

void Vey_CommonShopUnit::showNeedNum(const Zan_ShopGoodsItem& goods) {
    const auto typeId = static_cast<uint16_t>(goods.rewards.front().rewardValue);
    // Decides whether this kind counts this template at all. A mega-piece cell with an ordinary
    // reward, or an egg cell with a template other than 1, hides the label.
    const bool serves =
        kind_.needNum == GoodsCardKind::NeedNum::whenRecipe ||
        (kind_.needNum == GoodsCardKind::NeedNum::megaPieces && isMegaFragment(typeId)) ||
        (kind_.needNum == GoodsCardKind::NeedNum::templateOne && typeId == recipeTemplateOfEggShop);
    if (!serves) return needNum_->setVisible(false);
    // Without the homeland no need can be looked up, and the label keeps the state it had.
    if (!homelandPresent()) return;
    const std::optional<uint16_t> need = homelandRecipeNeed(typeId);
    if (kind_.needNum != GoodsCardKind::NeedNum::megaPieces)
        needNum_->setVisible(need.has_value());
    else
        needNum_->setVisible(true);
    // A mega piece without a recipe gets here with its label visible, and keeps the text it had.
    if (!need) return;
    const uint32_t owned = ItemManager::getInstance()->getItemEntityCount(typeId);
    needNum_->setText(std::string("(") + shown::countOf(owned, *need) + ")");
    // Owning exactly the need is enough: 5 of 5 is green, 4 of 5 red.
    needNum_->setColor(owned < *need ? colors::red : colors::green);
}

void Vey_CommonShopUnit::onBuy() {
    const Zan_ShopGoodsItem* goods = getGoods();
    if (!goods) return;
    // The button shows the state of the last redraw, so the limit is tested again on the goods as
    // they are now.
    if (!canStillBuy(*goods)) return Zan_Message::showMessage(getText("20000409"));
    if (goods->buyNum == Zan_ShopGoodsItem::unlimited || goods->buyNum > 1) {
        if (kind_.completesTutorial) completeOpenTutorialStep();
        return buyOrAskCount();
    }
    if (kind_.completesTutorial && index_ == tutorialIndex) completeOpenTutorialStep();
    if (isGoldenEggShop(getShopID()))
        logInfo("{}", format("砸蛋商店：商店ID:%d,商品ID：%d", getShopID(), getGoodsID()));
    // Only goods with a limit of 1 come this far, so there is no count to ask for.
    onBuyMulti(1);
}
