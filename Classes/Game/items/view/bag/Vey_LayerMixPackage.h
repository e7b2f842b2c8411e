// The bag: four tabs of icons, and under them the row of the selected one with its buttons.
#pragma once

#include "Game/items/view/rows/RowHosts.h"
#include "Game/ui/view/RowList.h"

class Vey_LayerMixPackage : public Zan_LayerWindow, public BagRowHost, public GerRowHost {
public:
    Vey_LayerMixPackage();

    void onTreasureClick() { showTab(goods); }
    void onSpriteClick() { showTab(monsters); }
    void onEquipClick() { showTab(equipment); }
    void onFormulaClick() { showTab(trainerEquipment); }
    void onCloseClicked() override;

    void onEnter() override;
    void onExit() override;

private:
    enum Tab { goods, monsters, equipment, trainerEquipment, tabCount };

    struct TabButton {
        Member<MenuItem> button;
        Member<Node> badge;
        Member<Label> badgeText;
    };

    void bind(LayoutBinder& layout) override;
    void listenToStore();
    void onStoresChanged() override;
    void tick(float seconds) override;
    void showTab(Tab tab);
    void clearNewCount();

    void onResetWnd() override;
    std::vector<uint64_t> listedIds() const;
    void updateTableMenu(size_t count);
    void updateUI();
    void showGrid(std::vector<uint64_t> uids);
    Ref<Node> makeIcon(uint64_t uid) const;
    void onReciveMessage(std::string_view payload);
    void displaySelectedDetailInfo();
    Ref<Node> makeDetail() const;

    std::array<TabButton, tabCount> tabs_;
    Member<Node> gridHolder_, detailHolder_, goodsCaption_, countPanel_, sell_, emptyNote_;
    /// Lead to the lists of the monsters and of the equipment, with their pieces and their sale.
    Member<Node> monsterList_, equipmentList_;
    Member<Label> countCaption_, count_;
    RowList grid_ = RowList::grid(5);
    Tab tab_ = goods;
    /// The tab that the grid holds, which lags until the redraw.
    std::optional<Tab> shownTab_;
    uint64_t selected_ = 0;
    bool storesChanged_ = false;
};
