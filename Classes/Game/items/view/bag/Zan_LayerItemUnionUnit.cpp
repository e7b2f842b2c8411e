/*
 * Shows one stack of pieces and lets the player compose it. The constructor reads the item once
 * and keeps only its template id, which both click handlers use later. The state of the pieces
 * decides whether the compose button and the line about universal pieces appear. PieceSummary
 * fills the head above such rows and shares no state with them.
 */
#include "Game/items/view/bag/Zan_LayerItemUnionUnit.h"

#include "Common/text/Format.h"
#include "Game/items/data/BagLists.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemRules.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/monsterWindows.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"

Zan_LayerItemUnionUnit::Zan_LayerItemUnionUnit(uint64_t pieceUid) {
    loadLayout("ccbfiles/obj_item_patch.ccbi");
    const ItemData* piece = ItemManager::getInstance()->getItemDataByUID(pieceUid);
    const ItemTemplete* kind = piece ? piece->getTemplete() : nullptr;
    // A piece that has left the store, or has no template, gives a hidden row whose members stay
    // unfilled.
    setVisible(kind != nullptr);
    if (!kind) return;

    pieceTid_ = kind->itemID;
    // For a monster's piece composeItemID is a monster kind, otherwise an item template.
    // onCheckClick makes the same distinction.
    if (kind->itemType == ItemType::monsterPiece) {
        addCentered(*iconHolder_, monsterKindIcon(kind->composeItemID));
    } else {
        addCentered(*iconHolder_, Zan_NodeItem::create(kind->composeItemID));
    }
    name_->setText(kind->name);
    NSGameHelper::setQualityColor(name_, kind->itemStar);
    count_->setText(shown::countOf(piece->itemNumber, kind->composeNum));
    stars_.show(pieceTargetStar(*kind));
    showComposeState(*kind, piece->itemNumber);
}

void Zan_LayerItemUnionUnit::bind(LayoutBinder& layout) {
    layout.member("m_pItemName", name_);
    layout.member("m_pNum", count_);
    layout.member("m_pNeedPiece", need_);
    layout.member("node_icon", iconHolder_);
    layout.member("m_pNodeEnough", compose_);
    stars_.bind(layout);
    layout.button("onSoldClick", &Zan_LayerItemUnionUnit::onSoldClick);
    layout.button("onCheckClick", &Zan_LayerItemUnionUnit::onCheckClick);
}

void Zan_LayerItemUnionUnit::showComposeState(const ItemTemplete& piece, uint32_t owned) {
    const PieceState state = pieceState(piece, owned);
    const uint16_t universal = universalPieceSpentOn(piece);
    compose_->setVisible(state != PieceState::tooFew);
    // The line appears only when the owned pieces alone do not suffice and a universal piece
    // exists for this one.
    need_->setVisible(state != PieceState::enough && universal != 0);
    if (!need_->isVisible()) return;
    const std::string name = ItemManager::getInstance()->getItemNameByTid(universal);
    // With too few pieces the line gives the most universal pieces that may be used. Otherwise it
    // gives the shortfall: 24 owned of 30 needed asks for 6.
    need_->setText(state == PieceState::tooFew
                       ? format("最多只能使用%d个%s", piece.composeCommonMaxNum, name)
                       : format("额外消耗%d个%s可以合成", piece.composeNum - owned, name));
}

void Zan_LayerItemUnionUnit::onSoldClick() {
    // The wait is shown before the request goes out. The row does not handle the reply itself.
    Zan_Message::showWait();
    ItemManager::getInstance()->cs_item_compound(pieceTid_);
}

void Zan_LayerItemUnionUnit::onCheckClick() {
    const ItemTemplete* piece = ItemManager::getInstance()->getItemTempleteByID(pieceTid_);
    if (!piece) return;
    if (piece->itemType == ItemType::monsterPiece) return openMonsterKindDetail(piece->composeItemID);
    openItemDetailByType(piece->composeItemID);
}

void PieceSummary::show(uint16_t firstUniversalPiece, int composable) {
    // The universal pieces must have consecutive template ids, in the order of the labels: a first
    // id of 100 reads 100, 101 and 102.
    for (uint32_t tid = firstUniversalPiece; Label * count : universalCounts)
        count->setText(std::to_string(ItemManager::getInstance()->getItemEntityCount(tid++)));
    badge->setVisible(composable > 0);
    badgeText->setText(std::to_string(composable));
}
