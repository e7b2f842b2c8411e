// The row of a formula: its materials with the owned counts, and the compose button or the sale's check box.
#pragma once

#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

struct ItemData;
struct Vey_ComposeTemplate;

/// Keeps the ticks, which outlast the rows.
struct SaleUnitDelegate {
    virtual ~SaleUnitDelegate() = default;
    virtual void onSaleUnitChecked(uint64_t uid) = 0;
    virtual bool inInSale(uint64_t uid) const = 0;
};

/// 580x124, and its position is its middle. It is filled once.
class Vey_NodeSaleUnit : public Widget {
public:
    enum class Icon { plain, bag };

    /// Null when there is no such item.
    static Ref<Vey_NodeSaleUnit> createFormula(uint64_t uid, Icon icon = Icon::plain);
    /// The sale row of an owned monster of that kind.
    static Ref<Vey_NodeSaleUnit> createMonster(uint64_t gerUid, uint16_t typeId);

    Vey_NodeSaleUnit(std::string_view layout, uint64_t uid);

    /// Shows the check box in place of the compose button. The delegate must outlive the row.
    void setForSale(SaleUnitDelegate& delegate);

private:
    void bind(LayoutBinder& layout) override;
    void updataFormula(const ItemData& item, Icon icon);
    void showMaterials(const Vey_ComposeTemplate& formula);
    void setPreIsCheck();
    void onCheck_Clicked();
    void onFormulaClicked();

    Member<Node> iconHolder_, salePanel_, composePanel_, composeButton_, tick_;
    Member<Label> name_, price_, description_;
    std::array<Member<Label>, 4> materialNames_, materialCounts_;
    StarRow stars_;
    SaleUnitDelegate* delegate_ = nullptr;
    uint64_t uid_;
    uint16_t typeId_ = 0;
};
