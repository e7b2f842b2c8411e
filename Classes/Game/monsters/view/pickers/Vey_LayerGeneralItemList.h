// The picker of one monster or piece of equipment: a grid of icons, and under it the row of the selected one,
// whose buttons do the work. It is pushed in place of its opener.
#pragma once

#include "Game/items/data/Vey_NodeSelectDelegate.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/ui/view/RowList.h"

enum class GeneralType {
    equipmentSlot = 1,
    slotMonster = 2,
    rankUpMaterial = 3,
    refineMaterial = 4,
    randomCompose = 5,
    composePick = 6,
    spareMonsterPick = 7,
    allEquipment = 9,
    lineUpMonster = 10,
    exchangeCost = 11,
};

/// What the list is opened for. Each type reads only its own fields:
/// `make<Vey_LayerGeneralItemList>(GeneralPick{.type = GeneralType::refineMaterial, .itemUid = uid})`.
struct GeneralPick {
    /// The team type of a list of rank-up materials.
    static constexpr uint8_t materialTeamType = 4;
    /// That of a list which the equipment page or a head opens to fill a team slot.
    static constexpr uint8_t pageTeamType = 7;

    GeneralType type{};
    /// The monster whose slot is filled, or the one that ranks up.
    uint64_t gerUid = 0;
    /// The piece in that slot, or the one that is refined.
    uint64_t itemUid = 0;
    uint8_t itemPos = 0;
    ItemRowType listKind = ItemRowType::firstChange;
    /// The kind of the monster that ranks up, or the target of the exchange.
    uint16_t typeId = 0;
    /// Filters the monsters, and is the unit type of their row.
    uint8_t teamType = 0;
    /// 0 for a team slot, anything else for a partner's.
    uint8_t gerListType = 0;
    /// From 0.
    uint8_t teamPos = 0;
    ComposeKind selectType = ComposeKind::monster;
    /// The candidates of a compose, or the pieces that an exchange has already.
    std::vector<uint64_t> uids;
};

class Vey_LayerGeneralItemList : public Zan_LayerWindow,
                                 public Vey_NodeSelectDelegate,
                                 public SlotPicker,
                                 public EquipmentRowHost,
                                 public MaterialPicker,
                                 public StandUpPicker {
public:
    explicit Vey_LayerGeneralItemList(GeneralPick pick);

    /// A Vey_NodeSelectDelegate that hears the pick of a compose list.
    void setSelectDelegate(Node* delegate) { delegate_ = delegate; }
    uint64_t getGerUID() const override { return pick_.gerUid; }
    uint8_t getItemPos() const override { return pick_.itemPos; }
    const GeneralPick& getPick() const { return pick_; }
    uint64_t getLastSelectUID() const { return selected_; }

    void onNodeSelected(uint64_t uid, ComposeKind kind) override;
    void popLayerAndRefreshParent() { popLayer(Reset::yes); }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStoresChanged() override;
    void listenToReplies();
    Place placeToFill() const override { return {pick_.teamPos, pick_.gerListType != 0}; }

    bool isCompose() const;
    bool listsMonsters() const;
    std::vector<uint64_t> entries() const;
    std::vector<uint64_t> monsterEntries() const;
    uint64_t firstSelection(const std::vector<uint64_t>& entries) const;
    void showHeading();
    void showEmptyNote(bool isEmpty);
    Ref<Node> makeIcon(uint64_t uid) const;
    Ref<Node> makeDetailRow(uint64_t uid) const;
    void select(uint64_t uid);
    void showTab(ComposeKind kind);

    Member<Node> gridHolder_, detailHolder_, tabs_, titleNode_;
    Member<Label> title_, emptyText_;
    Member<Node> emptyNote_;
    Member<MenuItem> monsterTab_, equipmentTab_;
    RowList grid_ = RowList::grid(5);
    GeneralPick pick_;
    Weak<Node> delegate_;
    uint64_t selected_ = 0;
    /// The next redraw keeps the entry on show when it is still listed.
    bool keepsSelection_ = false;
};
