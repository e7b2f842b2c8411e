// The page of one configured activity: its header, then a row for each of its units.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEventDetail : public Zan_LayerWindow {
public:
    /// Null while the activity is not in the list.
    static Ref<Zan_LayerEventDetail> create(int activityID);
    explicit Zan_LayerEventDetail(uint16_t activityID);

    int getEventID() const { return eventID_; }
    /// The list, for a host that shares its touches with it.
    TableView* getTable() const { return list_.getTable(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    /// Each row follows the stores by itself, and keeps the draw that it awaits.
    void onStoresChanged() override {}
    Ref<Node> makeRow(int index) const;

    Member<Node> scroller_;
    Member<Label> name_;
    RowList list_;
    uint16_t eventID_;
    Size rowSize_;
};
