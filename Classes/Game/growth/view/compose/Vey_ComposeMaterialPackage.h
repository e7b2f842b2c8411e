// The list from which the player picks the monster that mega compose turns. It is pushed on top of the hub.
#pragma once

#include "Game/items/data/Vey_NodeSelectDelegate.h"
#include "Game/items/data/p_sell_reward_unit.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"

class Vey_ComposeMaterialPackage : public RowListWindow,
                                   public MaterialPicker,
                                   public Vey_NodeSelectDelegate {
public:
    enum class Rows { selectionCells = 1, monsterRows = 2 };

    /// Null when the player has no such monster to spare.
    static Ref<Vey_ComposeMaterialPackage> create(const p_ger_unit& needed);
    /// Lists those of the monsters that are spare.
    static Ref<Vey_ComposeMaterialPackage> create(std::vector<uint64_t> uids);

    Vey_ComposeMaterialPackage(std::vector<uint64_t> uids, Rows rows);

    /// For the selection cells: hands the monster to the hub, and closes.
    void onNodeSelected(uint64_t uid, ComposeKind kind) override;

private:
    std::vector<uint64_t> listedIds() override { return uids_; }
    Ref<Node> makeRow(uint64_t uid) override;

    std::vector<uint64_t> uids_;
    Rows rows_;
};
