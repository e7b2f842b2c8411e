// A scrolling run of equally sized cells, of which only the visible ones exist.
#pragma once

#include <vector>

#include "engine/controls/ScrollView.h"

namespace engine {

/// Where cell 0 of a vertical table lies. A horizontal table always starts at the left.
enum class FillOrder { bottomUp, topDown };

class TableView : public ScrollView {
public:
    /// Puts the content of an index into a cell: a plain node of the cell size, with its origin at the
    /// bottom left. A cell that scrolled out comes back with the children it had, to reuse or remove.
    using Fill = std::function<void(Node& cell, int index)>;
    using CellTapped = std::function<void(int index, Point world)>;

    explicit TableView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::vertical);

    // These take effect at the next reload.
    void setCount(std::function<int()> count) { countCells_ = std::move(count); }
    void setCellSize(Size size) { cellSize_ = size; }
    void setFill(Fill fill) { fill_ = std::move(fill); }
    void setFillOrder(FillOrder order) { fillOrder_ = order; }

    void setOnCellTapped(CellTapped callback) { onCellTapped_ = std::move(callback); }

    /// Counts again and refills the visible cells. The first reload shows the top; later ones keep the
    /// offset, as far as the content still reaches.
    void reload() { reload(Keep::offset); }
    /// The same, but keeps the distance from the top, so that top-down rows stay where they are.
    void reloadKeepingTop() { reload(Keep::top); }
    /// Refills one cell if it is visible.
    void refreshCell(int index);

    /// As of the last reload.
    int getCount() const { return count_; }
    Size getCellSize() const { return cellSize_; }
    /// Null unless the cell is visible.
    Node* getCell(int index) const;
    /// Where a cell lies in the container.
    Rect getCellBounds(int index) const;

    void setContentSize(Size size) override;

private:
    enum class Keep { offset, top };
    struct Cell {
        int index;
        Ref<Node> node;
    };

    void reload(Keep keep);
    void onScrolled() override { showVisibleCells(); }
    void onTapped(Point world) override;
    void showVisibleCells();
    void showCell(int index);
    void recycleCellsOutside(int first, int last);
    bool isHorizontal() const { return getDirection() == ScrollDirection::horizontal; }
    int flipped(int index) const;

    std::function<int()> countCells_;
    Fill fill_;
    CellTapped onCellTapped_;
    std::vector<Cell> cells_;
    std::vector<Ref<Node>> spareCells_;
    Size cellSize_;
    FillOrder fillOrder_ = FillOrder::bottomUp;
    int count_ = 0;
};

}  // namespace engine
