// A top list whose rows are the caller's.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_CommonRankLayer : public Zan_LayerWindow {
public:
    /// Rows are up to 580 wide.
    Vey_CommonRankLayer(std::string_view title, size_t rowCount, RowList::MakeRow makeRow);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> title_;
    Member<Node> holder_;
    RowList list_;
};
