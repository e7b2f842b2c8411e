// The windows of composing that no screen opens at present: a rule page, a list of all materials, and the
// grid of the player's formulas.
#pragma once

#include "Game/items/data/Vey_NodeSelectDelegate.h"
#include "Game/items/view/rows/RowListWindow.h"
#include "Game/ui/view/Widget.h"

class Vey_LayerComposeRule : public Zan_LayerWindow {
public:
    enum class Of { formulas = 0, randomCompose = 1 };

    explicit Vey_LayerComposeRule(Of subject);

private:
    void bind(LayoutBinder& layout) override;
};

/// Every spare monster or piece of equipment. The pick goes to the compose table around it.
class Vey_LayerChooseMaterial : public RowListWindow, public Vey_NodeSelectDelegate {
public:
    explicit Vey_LayerChooseMaterial(ComposeKind kind);

    void setTitle(std::string_view title);
    void onNodeSelected(uint64_t uid, ComposeKind kind) override;

private:
    void bind(LayoutBinder& layout) override;
    void showKind(ComposeKind kind);
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t uid) override;

    Member<Label> title_;
    Member<MenuItem> monsterTab_, equipmentTab_;
    ComposeKind kind_;
};

/// A formula's product, marked when the player has all its materials. A tap goes to the hub around it.
class Vey_NodeFormulaUnit : public Widget {
public:
    /// Null without such a formula.
    static Ref<Vey_NodeFormulaUnit> create(uint16_t composeID);
    explicit Vey_NodeFormulaUnit(const Vey_ComposeTemplate& formula);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> completeMark_;
    Member<Sprite> picture_, frame_;
    Member<Label> name_;
};

/// The formulas in the bag, four to a row and the best first.
class Vey_LayerFormulaList : public Layer {
public:
    explicit Vey_LayerFormulaList(Size size);

private:
    static constexpr int columns = 4;

    RowList grid_ = RowList::grid(columns);
};
