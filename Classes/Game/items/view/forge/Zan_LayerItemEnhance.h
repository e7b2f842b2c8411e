// Refines a piece of equipment, which eats another of the same part for a higher rank.
#pragma once

#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/view/rows/RowHosts.h"
#include "Game/ui/view/StarRow.h"

/// What the windows for a monster's and for the trainer's equipment share.
class RefineWindow : public Zan_LayerWindow, public RefineMaterialTaker {
public:
    /// Turns to another piece, and forgets the material.
    void resetItemUID(uint64_t uid);
    void resetCostItemUID(uint64_t uid) override;
    void onEnter() override;

protected:
    /// What the two word differently.
    struct Texts {
        std::string_view noMaterial;
        std::string_view cannotPay;
    };

    RefineWindow(uint64_t itemUid, Texts texts) : uid_(itemUid), texts_(texts) {}

    void init() override;
    void bind(LayoutBinder& layout) override;
    /// Null once it is gone.
    const ItemData* piece() const;

    virtual bool accepts(ItemType type) const = 0;
    /// The cheapest first.
    virtual std::vector<uint64_t> materials() const = 0;
    virtual Ref<Zan_LayerWindow> makeMaterialPicker() const = 0;
    virtual std::string nameAt(const ItemData& piece, int rank) const = 0;
    virtual std::string missingMaterialName(const ItemTemplete& kind) const = 0;
    virtual std::string costText(int64_t cost, bool hasMaterial) const = 0;
    virtual void showExtras(const ItemData* /*piece*/, int /*rankAfter*/) {}

    uint64_t uid_;
    Member<Node> lastRankMark_;

private:
    /// The piece now, and the piece afterwards.
    struct Column {
        Member<Label> name, rank;
        std::array<Member<Label>, 2> attributes;
    };

    void onResetWnd() override;
    const ItemData* getCostItem();
    void showColumn(Column& column, const ItemData& piece, int level, int rank, std::string_view rankPattern);
    void showMaterial(const ItemData& piece, const ItemData* material);
    void logMissingPiece() const;
    void showEmpty();
    void onCommitClicked();
    void onCommit();
    void onChangeCostClicked();
    void sc_item_up_rank(const ItemUpRankResult& reply);

    Texts texts_;
    uint64_t materialUid_ = 0;
    Column before_, after_;
    StarRow stars_;
    std::array<Member<Node>, 2> costBlocks_, attributeRows_;
    Member<Node> card_, materialIcon_, effect_;
    Member<Sprite> materialBackground_;
    Member<Label> materialName_, cost_;
    Member<Button> commit_, changeMaterial_;
};

class Zan_LayerItemEnhance : public RefineWindow {
public:
    explicit Zan_LayerItemEnhance(uint64_t itemUid);

private:
    void bind(LayoutBinder& layout) override;
    bool accepts(ItemType type) const override;
    std::vector<uint64_t> materials() const override;
    Ref<Zan_LayerWindow> makeMaterialPicker() const override;
    std::string nameAt(const ItemData& piece, int rank) const override;
    std::string missingMaterialName(const ItemTemplete& kind) const override;
    std::string costText(int64_t cost, bool hasMaterial) const override;
    void showExtras(const ItemData* piece, int rankAfter) override;

    Member<Node> bonus_, noBonus_, restoreButton_, perfectBlock_;
    /// Now, and afterwards.
    std::array<Member<Label>, 2> attackBonus_, hpBonus_;
};

/// The trainer's equipment eats only its exact twin, and is paid in badges.
class Vey_LayerRoleItemEnhance : public RefineWindow {
public:
    explicit Vey_LayerRoleItemEnhance(uint64_t itemUid);

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    bool accepts(ItemType type) const override { return isTrainerEquipment(type); }
    std::vector<uint64_t> materials() const override;
    Ref<Zan_LayerWindow> makeMaterialPicker() const override;
    std::string nameAt(const ItemData& piece, int rank) const override;
    std::string missingMaterialName(const ItemTemplete& kind) const override { return kind.name; }
    std::string costText(int64_t cost, bool hasMaterial) const override;

    Member<Label> title_, hint_;
    Member<Sprite> currencyIcon_, currencyFrame_;
};
