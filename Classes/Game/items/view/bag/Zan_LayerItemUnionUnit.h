// The row of a monster's or an equipment's pieces: how many there are, what is missing, and the compose
// button.
#pragma once

#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

struct ItemTemplete;

/// 580x124, and its position is its middle. It is filled once.
class Zan_LayerItemUnionUnit : public Widget {
public:
    explicit Zan_LayerItemUnionUnit(uint64_t pieceUid);

private:
    void bind(LayoutBinder& layout) override;
    void showComposeState(const ItemTemplete& piece, uint32_t owned);
    void onSoldClick();
    void onCheckClick();

    Member<Label> name_, count_, need_;
    Member<Node> iconHolder_, compose_;
    StarRow stars_;
    uint16_t pieceTid_ = 0;
};

/// The head of a list of pieces: the owned universal pieces of three stars, and how many wholes could be
/// composed.
struct PieceSummary {
    std::array<Member<Label>, 3> universalCounts;
    Member<Node> badge;
    Member<Label> badgeText;

    void show(uint16_t firstUniversalPiece, int composable);
};
