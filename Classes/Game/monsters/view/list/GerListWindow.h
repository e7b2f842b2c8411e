// The base of the windows that are a table of owned monsters. A subclass loads a layout with a <gertable>
// (gerlist.xml) and gives the ids; it overrides makeRow where its rows need more than their type.
#pragma once

#include "Game/items/view/rows/RowListWindow.h"
#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"

/// It redraws when monsters are taken away, and says so when it has none to show.
class GerListWindow : public RowListWindow {
public:
    /// The opener is told of a choice, and has nothing to redraw without one.
    void onCloseClicked() override { popLayer(Reset::no); }

protected:
    GerListWindow(std::string_view holderName, GerRowType rowType);

    GerRowType rowType() const { return rowType_; }
    Ref<Node> makeRow(uint64_t id) override { return Zan_NodeGerUnit::create(id, rowType_); }
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    Member<Node> emptyNote_;
    GerRowType rowType_;
};
