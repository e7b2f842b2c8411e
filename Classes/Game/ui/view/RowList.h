// A scrolling list or grid that fills a holder node of a layout. A window keeps one as a member and
// shows it again on every redraw:
//
//     list_.show(holder_, monsterIds(), [](uint64_t id) { return make<MonsterRow>(id); });
#pragma once

#include <ranges>

#include "Common/Engine.h"
#include "engine/controls/TableView.h"

/// Row 0 is at the top, or at the left. Each row is centred in its place. Rows are made as they scroll
/// into view, long after `show` has returned, so a make-row function must not refer to local variables.
class RowList {
public:
    /// May answer null, to leave the place empty.
    using MakeRow = std::function<Ref<Node>(int index)>;

    RowList() : RowList(engine::ScrollDirection::vertical, 1) {}
    static RowList horizontal() { return {engine::ScrollDirection::horizontal, 1}; }
    /// Vertical, with the columns spread over the holder's width. Each item counts as a row.
    static RowList grid(int columns) { return {engine::ScrollDirection::vertical, columns}; }
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;
    ~RowList();

    /// Makes the visible rows anew, and stays as far from the start as it was. Without a row size, the
    /// first row is measured.
    void show(Node* holder, size_t count, MakeRow makeRow) { show(holder, {}, count, std::move(makeRow)); }
    void show(Node* holder, Size rowSize, size_t count, MakeRow makeRow);

    /// One row for each item. The list keeps a copy of the items.
    template <std::ranges::random_access_range Items, class MakeItemRow>
    void show(Node* holder, Size rowSize, Items items, MakeItemRow makeRow) {
        const size_t count = std::ranges::size(items);
        show(holder, rowSize, count, [items = std::move(items), makeRow](int index) -> Ref<Node> {
            return makeRow(items[static_cast<size_t>(index)]);
        });
    }
    template <std::ranges::random_access_range Items, class MakeItemRow>
    void show(Node* holder, Items items, MakeItemRow makeRow) {
        show(holder, Size{}, std::move(items), std::move(makeRow));
    }

    /// A line that the list shows in its middle while it has no row, as "还没有装备碎片".
    void setSaysNothing(std::string text) { saysNothing_ = std::move(text); }

    /// For taps that no control of the row takes.
    void setOnRowTapped(std::function<void(int index)> callback) { onRowTapped_ = std::move(callback); }

    int getCount() const { return count_; }
    /// Null unless the row is in view.
    template <class Row = Node>
    Row* getRow(int index) const {
        return dynamic_cast<Row*>(findRow(index));
    }

    /// How far the list has scrolled from its start: what to store in order to come back to this place.
    float getScroll() const;
    /// Kept within the ends. Before the first `show` with rows, it waits for that.
    void setScroll(float distance, float seconds = 0);
    /// Brings the row to the start of the view, or as near as the list's end allows.
    void scrollToRow(int index, float seconds = 0);
    void scrollToEnd(float seconds = 0) { scrollToRow(count_, seconds); }

    /// For touch priority, dragging state and the scroll callback.
    TableView* getTable() const { return table_; }

private:
    RowList(engine::ScrollDirection direction, int columns);

    void fillLine(Node& line, int lineIndex) const;
    void onLineTapped(int lineIndex, Point world) const;
    Node* findRow(int index) const;
    bool isHorizontal() const { return table_->getDirection() == engine::ScrollDirection::horizontal; }

    /// Shows the line that says that there is nothing, or hides it.
    void showNothingSaid(Node& holder);

    Ref<TableView> table_;
    std::string saysNothing_;
    Ref<engine::Label> nothingSaid_;
    MakeRow makeRow_;
    std::function<void(int)> onRowTapped_;
    std::optional<float> pendingScroll_;
    int columns_;
    int count_ = 0;
};
