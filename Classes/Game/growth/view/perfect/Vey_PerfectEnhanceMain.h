// Raises a perfect piece of equipment by one stage. Whether the player can pay is left to the server.
#pragma once

#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/view/growthWindows.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_PerfectEnhanceMain : public Zan_LayerWindow {
public:
    using From = PerfectEnhanceFrom;

    Vey_PerfectEnhanceMain(uint64_t itemUid, From from);

    /// Null once the piece is gone.
    const ItemData* getEquipData() const;
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showCosts(const ItemData* piece);
    void onPerfectEnhanceClick();
    void onRestoreClick();
    void onCloseClick();
    void bringBarsBack() const;
    void sc_item_pft_uprank(const ItemPftUprankResult& reply);

    uint64_t uid_;
    From from_;
    bool headerWasShown_;
    Member<Node> pieceHolder_, costs_, maxTip_, listHolder_, effect_, restore_;
    /// Coins, rank stones and spare pieces.
    std::array<Member<Node>, 3> costHolders_;
    Member<Button> commit_;
    RowList stages_;
};
