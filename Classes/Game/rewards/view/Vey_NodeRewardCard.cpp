/*
 * Draws one product as a large card, with an item or a monster in its own holder and a shared
 * label below for name, rank and level. Setting a product empties both holders and then fills the
 * one that fits its kind.
 */
#include "Game/rewards/view/Vey_NodeRewardCard.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/ItemIds.h"
#include "Game/rewards/view/RewardIcons.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Vey_NodeRewardCard::Vey_NodeRewardCard(const Vey_RewardDataDetail& product) {
    loadLayout("ccbfiles/obj_general_rewardcard.ccbi");
    setDetail(product);
}

void Vey_NodeRewardCard::bind(LayoutBinder& layout) {
    layout.member("m_pNodeItem", itemHolder_);
    layout.member("m_pNodeGer", monsterHolder_);
    layout.member("m_pText", text_);
}

void Vey_NodeRewardCard::setDetail(const Vey_RewardDataDetail& product) {
    // Both are emptied so that a card can change from an item to a monster without keeping the old
    // picture. A product of neither kind leaves them empty and the label as it was.
    itemHolder_->removeAllChildren();
    monsterHolder_->removeAllChildren();
    if (product.kind == Vey_RewardDataDetail::Kind::item) updateItem(product);
    if (product.kind == Vey_RewardDataDetail::Kind::monster) updateGer(product);
}

void Vey_NodeRewardCard::updateItem(const Vey_RewardDataDetail& product) {
    const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(product.typeID);
    // Without a template the holder stays empty and the label keeps its former text.
    if (!kind) return;
    addCentered(*itemHolder_, make<Vey_NodeItemIcon>(product.typeID));
    // The perfect rank is tested first, because it gets a mark before the name instead of a
    // number. A rank of 0 leaves out the rank and shows only the level.
    const std::string text =
        product.rank == perfectItemRank ? format("[完美]%s\n等级:%d", kind->name, product.level)
        : product.rank != 0 ? format("%s\n品阶+%d  等级:%d", kind->name, product.rank, product.level)
                            : format("%s\n等级:%d", kind->name, product.level);
    NSGameHelper::setNameByStar(text_, text, kind->itemStar);
}

void Vey_NodeRewardCard::updateGer(const Vey_RewardDataDetail& product) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(product.typeID);
    if (!kind) return;
    addCentered(*monsterHolder_, Zan_NodeGerCard::create(product.typeID, product.rank));
    // The whole rank chooses the shape and so the name, while the label shows only the step within
    // that shape. If a shape had 5 ranks, rank 7 would show +2 and rank 5 no step at all.
    const std::string& name = kind->getGerName(NSGameHelper::getShapeTypeByRank(product.rank));
    const int step = product.rank % NSGameHelper::ranksPerShape;
    const std::string text = step != 0 ? format("%s\n品阶:+%d  等级:%d", name, step, product.level)
                                       : format("%s\n等级:%d", name, product.level);
    NSGameHelper::setNameByStar(text_, text, kind->star);
}
