/*
 * Shows a long run of cells with a small pool of nodes. A reload counts the cells, sizes the
 * container to hold them all and settles the offset. From then on each change of offset arrives
 * through onScrolled and leads to showVisibleCells, which moves cells that left the view to the
 * spare list and fills those that came in. Indices count in the fill order, places from the
 * container's origin, and flipped() converts between them.
 */
#include "engine/controls/TableView.h"

namespace engine {

TableView::TableView(Size viewSize, ScrollDirection direction) : ScrollView(viewSize, direction) {
    getContainer()->setContentSize({});
}

void TableView::reload(Keep keep) {
    // Where everything was in view, as before the first reload, the player has chosen no offset.
    const bool fitted = minOffset().y >= 0;
    // Must be measured before the container is resized. With a view 100 high, content 300 high and
    // offset -150, this is 50; if the content grows to 500, keeping the top gives offset -350.
    const float belowTop = fitted ? 0 : getOffset().y - minOffset().y;

    // No index lies in this empty range, so every cell is recycled and later filled again.
    recycleCellsOutside(0, -1);
    count_ = countCells_ ? std::max(0, countCells_()) : 0;
    const auto cells = static_cast<float>(count_);
    getContainer()->setContentSize(isHorizontal() ? Size{cellSize_.width * cells, cellSize_.height}
                                                  : Size{cellSize_.width, cellSize_.height * cells});

    Point offset = getOffset();
    if (!isHorizontal() && (fitted || keep == Keep::top)) offset.y = minOffset().y + belowTop;
    // A drag in progress may hold the content past its ends, so it is left there.
    if (!isDragging()) offset = clampOffset(offset);
    if (offset != getOffset()) setOffset(offset);
    // Needed even after setOffset, which shows cells only if the offset changes. Cells already
    // shown are not filled twice.
    showVisibleCells();
}

void TableView::refreshCell(int index) {
    if (Node* cell = getCell(index); cell && fill_) fill_(*cell, index);
}

Node* TableView::getCell(int index) const {
    for (const Cell& cell : cells_) {
        if (cell.index == index) return cell.node;
    }
    return nullptr;
}

Rect TableView::getCellBounds(int index) const {
    const auto place = static_cast<float>(flipped(index));
    return {isHorizontal() ? Point{place * cellSize_.width, 0} : Point{0, place * cellSize_.height},
            cellSize_};
}

void TableView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    if (count_ > 0) setOffset(clampOffset(getOffset()));
    showVisibleCells();
}

void TableView::onTapped(Point world) {
    const auto hit =
        std::ranges::find_if(cells_, [&](const Cell& cell) { return cell.node->isHitBy(world); });
    if (const auto callback = onCellTapped_; callback && hit != cells_.end()) callback(hit->index, world);
}

void TableView::showVisibleCells() {
    const float extent = isHorizontal() ? cellSize_.width : cellSize_.height;
    if (count_ == 0 || extent <= 0) return;
    const float start = isHorizontal() ? -getOffset().x : -getOffset().y;
    const float end = start + (isHorizontal() ? getContentSize().width : getContentSize().height);
    const auto place = [&](float cells) {
        return static_cast<int>(std::clamp(cells, 0.f, static_cast<float>(count_ - 1)));
    };
    // With cells 50 high, a view of 100 and offset -130, places 2 to 4 are in view. Top-down with
    // 10 cells these are indices 7 and 5, hence the minmax. Clamping keeps an end cell when the
    // content is pulled out of view.
    const auto [first, last] = std::minmax(
        {flipped(place(std::floor(start / extent))), flipped(place(std::ceil(end / extent) - 1))});

    recycleCellsOutside(first, last);
    // The count is read again on each step because a fill may itself reload the table.
    for (int index = first; index <= last && index < count_; ++index) {
        if (!getCell(index)) showCell(index);
    }
}

// The cell is filled before it enters, so that children about to be thrown away do not enter again.
void TableView::showCell(int index) {
    if (spareCells_.empty()) spareCells_.push_back(make<Node>());
    const Ref<Node> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    cell->setContentSize(cellSize_);
    cell->setPosition(getCellBounds(index).origin);
    // Listed before it is filled, so getCell finds it during the fill. A reload from within the
    // fill may recycle it, which the check before addChild detects.
    cells_.push_back({index, cell});
    if (fill_) fill_(*cell, index);
    if (getCell(index) == cell && !cell->getParent()) getContainer()->addChild(cell);
}

void TableView::recycleCellsOutside(int first, int last) {
    for (size_t i = 0; i < cells_.size();) {
        if (cells_[i].index >= first && cells_[i].index <= last) {
            ++i;
            continue;
        }
        spareCells_.push_back(cells_[i].node);
        cells_.erase(cells_.begin() + static_cast<ptrdiff_t>(i));
        spareCells_.back()->removeFromParent(Cleanup::no);
    }
}

// Maps an index to its place counted from the container's origin, and back.
int TableView::flipped(int index) const {
    // Its own inverse: of 10 top-down cells, index 2 lies at place 7, and 7 maps back to 2.
    return !isHorizontal() && fillOrder_ == FillOrder::topDown ? count_ - 1 - index : index;
}

}  // namespace engine
