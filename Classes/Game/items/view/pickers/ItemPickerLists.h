// The lists of rows from which another window lets the player pick an item. Each is pushed in its place.
#pragma once

#include <memory>

#include "Game/items/view/rows/RowHosts.h"
#include "Game/items/view/rows/RowListWindow.h"
#include "Game/items/view/rows/Zan_NodeItemUnit.h"

/// What to wear in one slot of a lieutenant or of the trainer.
class Zan_LayerListEquipChange : public RowListWindow,
                                 public SlotPicker,
                                 public EquipmentRowHost,
                                 public TreasureRowHost {
public:
    /// `itemUid` is the piece now in the slot, or 0. The page, a StoneSlotPage, is for the badge slots.
    Zan_LayerListEquipChange(ItemRowType subType, uint8_t position, uint64_t itemUid, uint64_t gerUid,
                             Node* page = nullptr);

    ItemRowType getSubType() const { return subType_; }
    uint64_t getItemUID() const { return itemUid_; }
    uint64_t getGerUID() const override { return gerUid_; }
    uint8_t getItemPos() const override { return position_; }
    StoneSlotPage* getGerEquipmentLayer() const override { return dynamic_cast<StoneSlotPage*>(page_.get()); }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    Member<Label> title_;
    Member<Node> worn_;
    ItemRowType subType_;
    uint8_t position_;
    uint64_t itemUid_;
    uint64_t gerUid_;
    Weak<Node> page_;
};

/// The piece that a rank-up consumes. Its opener is a RefineMaterialTaker.
class Zan_LayerListItemEnhance : public RowListWindow, public MaterialPicker {
public:
    enum class Mode { sameStar = 0, sameName = 10 };

    explicit Zan_LayerListItemEnhance(uint64_t itemUid, Mode mode = Mode::sameStar);

    uint64_t getItemUID() const { return itemUid_; }

private:
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    uint64_t itemUid_;
    Mode mode_;
};

/// The treasures that a refine consumes, or another treasure to refine. Its opener is a TreasureTaker.
class Zan_LayerListTreasureEnhance : public RowListWindow, public TreasurePicker {
public:
    using Selection = std::shared_ptr<std::vector<uint64_t>>;

    /// Edits the opener's selection in place; without one it picks the treasure to refine.
    Zan_LayerListTreasureEnhance(uint64_t treasureUid, Selection selection);

    bool changeSelect(uint64_t uid) override;
    void changeItem(uint64_t uid) override;

private:
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    uint64_t treasureUid_;
    Selection selection_;
};
