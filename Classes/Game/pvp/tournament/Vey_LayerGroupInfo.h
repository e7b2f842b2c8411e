// A list pop-up of the tournaments: a title over a list of rows that its opener describes, such as a
// group's players or a match's fights.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// What the list shows. The rows own what they show.
struct GroupInfoRows {
    size_t count = 0;
    Size rowSize;
    RowList::MakeRow makeRow;
};

class Vey_LayerGroupInfo : public Zan_LayerWindow {
public:
    /// The kind is the opener's, and changes nothing here.
    Vey_LayerGroupInfo(int kind, std::string title, std::string_view layout, GroupInfoRows rows);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCloseClick();

    std::string title_;
    GroupInfoRows rows_;
    RowList list_;
    Member<Node> container_;
    Member<Label> groupTitle_;
};
