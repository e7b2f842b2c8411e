// The row of every item list: one owned item, and the buttons that go with the kind of list. What the buttons
// need of the windows around the row is in RowHosts.h.
#pragma once

#include "Game/items/data/HornKind.h"
#include "Game/items/view/rows/AttributeSlot.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct ItemUseResult;

/// The kind of list. Every value from the first to the last of a pair is one too.
enum class ItemRowType {
    equipment = 0,
    treasure = 1,
    consumable = 2,
    firstChange = 4,
    lastChange = 7,
    equipmentSale = 9,
    treasureSale = 10,
    refineMaterial = 11,
    treasureMaterial = 12,
    firstTrainerChange = 13,
    badgeChange = 19,
    lastTrainerChange = 22,
    anyEquipment = 23,
    exchangeCost = 24,
};

/// The row of the piece that is now in the slot, in a list of that type.
ItemRowType wornRowType(ItemRowType listType);

/// 580x124, with its origin at the bottom left.
class Zan_NodeItemUnit : public Zan_LayerWindow {
public:
    enum class Icon { plain, bag };

    Zan_NodeItemUnit(ItemRowType subType, uint64_t uid, Icon icon = Icon::plain);

    ItemRowType getSubType() const { return subType_; }
    uint64_t getItemUID() const { return uid_; }
    /// Whether the choose button picks for the enchant window.
    bool getIsUsedEnchant() const { return isUsedEnchant_; }
    void setIsUsedEnchant(bool used) { isUsedEnchant_ = used; }
    /// Ticks a treasure that is chosen already.
    void onInitSelect(bool selected) { treasureTick_->setVisible(selected); }

    /// Uses so many of the item and tells the refill list; also for the window that asks how many.
    void useItem(uint8_t count);

private:
    void bind(LayoutBinder& layout) override;
    void bindButtons(LayoutBinder& layout);
    void onResetWnd() override;
    /// Null once it is gone.
    const ItemData* findItem() const;

    void showActions(const ItemData& item);
    void showConsumableActions(const ItemData& item);
    void showComposeActions(uint16_t typeId);
    void initNormal(const ItemData& item, const ItemTemplete& kind);
    Ref<Node> makeIcon(const ItemData& item) const;

    void onLevelUpClicked();
    void onEnhanceClicked();
    void onEnhance2Clicked();
    void onChangeClicked();
    void onChooseClicked();
    void onSaleClicked();
    void onTreChooseClicked();
    void onOpenClicked();
    void onUse10Clicked();
    void onUseClicked();
    void onComposeClicked();
    void onResolveClicked();
    void useLimitedItem(const ItemData& item);
    void openHorn(HornKind kind);
    void redrawOnce(MessageId reply);
    void sc_item_use(const ItemUseResult& reply);

    Member<Node> iconHolder_, attributeBoard_, trainerTip_, saleTick_, treasureTick_, materialMissing_;
    Member<Label> name_, wornBy_, description_, exp_, usesLeft_, usesLeftCaption_, refineCaption_;
    Member<Node> growth_, equipmentGrowth_, treasureGrowth_, change_, sale_, choose_, chooseTreasure_;
    Member<Node> open_, openMany_, use_, compose_, resolve_;
    std::array<AttributeSlot, 4> attributes_;
    StarRow stars_;
    ItemRowType subType_;
    uint64_t uid_;
    Icon icon_;
    bool isUsedEnchant_ = false;
};
