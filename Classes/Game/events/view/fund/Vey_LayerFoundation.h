// The growth fund's window: the offer to buy it, and a row for each level with its reward to claim.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerFoundation : public Zan_LayerWindow {
public:
    Vey_LayerFoundation();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStoresChanged() override;
    void onBuyClicked();
    void showFirstClaimable();

    Member<Node> container_, bought_;
    Member<Button> buy_;
    RowList rows_;
    /// The list is brought to its first claimable level once.
    bool scrolled_ = false;
    bool keepsRows_ = false;
};

/// A level of the fund. It keeps the level, not the record, which each list replaces.
class Vey_NodeFoundationUnit : public Zan_LayerWindow {
public:
    explicit Vey_NodeFoundationUnit(uint32_t level);

    Size getCellSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onGetClicked();

    Member<Node> size_, claimed_;
    Member<Label> amount_, level_;
    Member<Button> get_;
    uint32_t levelOfRow_;
    bool pending_ = false;
};
