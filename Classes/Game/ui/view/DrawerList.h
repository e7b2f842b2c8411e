// Rows one under another in a scroll view, each of which may open a drawer under itself: an open drawer
// pushes the rows below it down, and the top of the list stays where it is. The skin stages, the union's
// technologies and its donors are such lists.
#pragma once

#include "Common/Engine.h"
#include "engine/controls/ScrollView.h"

/// A row's position is the bottom left of the row; its open drawer hangs below that.
class DrawerRow {
public:
    virtual ~DrawerRow() = default;
    virtual float getRowHeight() const = 0;
    /// What the open drawer adds under the row; 0 while it is closed.
    virtual float getOpenDrawerHeight() const = 0;
};

class DrawerList {
public:
    /// Fills the view's container with the rows, each tagged with its place, and shows the first. Every
    /// row must be a DrawerRow.
    void show(ScrollView& view, std::vector<Ref<Node>> rows);
    /// A row's drawer has opened or closed. Near the end of a long list, the list scrolls to its end so
    /// that the drawer shows.
    void onDrawerMoved(int index);

    const std::vector<Ref<Node>>& getRows() const { return rows_; }

private:
    void arrange();

    Weak<ScrollView> view_;
    std::vector<Ref<Node>> rows_;
};
