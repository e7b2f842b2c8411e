// The stone war's main window: the strip of stones, the selected stone's four chips and its compose, the
// attacks and the protection with their countdowns, and a second page with the runes the player owns.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/data/StoneWarRules.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"

class Vey_StoneWarInterface;

/// An owned rune's level-up window takes the window's place, and the window comes back when it closes.
class Vey_LayerStoneWarMain : public Vey_FunctionMainWnd, public RuneRowHost {
public:
    Vey_LayerStoneWarMain();

    /// Only the stone war's entrance.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    void onEnter() override;
    void onExit() override;

    /// The counters and the two countdowns.
    void update();
    /// Rebuilds the strip and selects its first stone.
    void updateScrollView();
    void setCurrentNode(uint16_t stoneID);
    void setCurrentChips(uint16_t stoneID);
    /// For the chip dialog: the targets that hold the chip tapped last.
    void cs_plunder_get_target();
    void cs_use_protect();

    int getCurrentStoneID() const { return currentStoneID_; }
    int getSelectedChip() const { return selectedChip_; }
    const std::vector<StripStone>& getStrip() const { return strip_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void updataContentOffset();
    void showComposeReadiness();
    void markComposable(bool ready);
    void showAttributes(const ItemTemplete& stone);
    void setStar(int stars);
    void onChipClicked(int position);
    void showPage(bool compose);
    void onComposeButtonClicked();
    void onNoFightClicked();
    void goShop();
    void onComposed(const PlunderComposeResult& reply);
    void showReward();
    void onTargets(const PlunderGetTargetResult& reply);

    Weak<Vey_StoneWarInterface> source_;
    RowList strip_list_ = RowList::horizontal();
    /// One cell of the strip, measured once.
    Size iconSize_;
    std::vector<StripStone> strip_;
    int currentStoneID_ = -1;
    std::array<uint16_t, 4> chipIDs_{};
    std::array<uint16_t, 4> chipCounts_{};
    int selectedChip_ = 0;
    uint16_t composedStoneID_ = 0;
    /// The compose's wait box, which stands until its animation has played.
    Weak<Node> composing_;
    Countdown protection_{*this}, reset_{*this};

    Member<Node> scroller_, targetNode_, composePage_, stonePage_, scrollNode_, ownedTip_, view_, animation_,
        composeButton_, noFight_, recoverRow_;
    std::array<Member<Node>, 4> chipHolders_, empties_;
    std::array<Member<Label>, 4> chipNames_;
    std::array<Member<Sprite>, 6> stars_;
    std::array<Member<Sprite>, 2> attributeIcons_;
    std::array<Member<Label>, 2> attributeValues_;
    std::array<Member<Node>, 2> attributeRows_;
    Member<Label> targetName_, stoneNum_, restAttacks_, endTime_, restProtects_, nextReset_, protectTitle_,
        timeTick_, timeDes_;
    Member<MenuItem> composeTab_, stoneTab_;
};
