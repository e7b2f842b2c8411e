/*
 * Shows rows in a table whose lines hold one or more columns. The table asks for lines, and
 * fillLine turns a line and column into a row index and has the row made. Scroll distances are
 * counted from the list's start in either direction, and a distance set while the list is empty
 * waits until rows are shown. The table's callbacks refer to this object, so they are removed when
 * it goes.
 */
#include "Game/ui/view/RowList.h"

#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

/// As a caption of the layouts.
constexpr float nothingSaidFontSize = 22;
constexpr Color nothingSaidColor{200, 190, 220};
/// The panels' own dark, so that the line reads as well where a list has no panel behind it (the
/// achievements show the sky).
constexpr Color nothingSaidOutline{34, 22, 58};

}  // namespace

// At least one column, since the line count and row indexes are divided by it.
RowList::RowList(engine::ScrollDirection direction, int columns)
    : table_(make<TableView>(Size{}, direction)), columns_(std::max(1, columns)) {
    table_->setFillOrder(engine::FillOrder::topDown);
    // Rounds up: 7 rows in 3 columns take (7 + 2) / 3 = 3 lines.
    table_->setCount([this] { return (count_ + columns_ - 1) / columns_; });
    table_->setFill([this](Node& line, int index) { fillLine(line, index); });
    table_->setOnCellTapped([this](int index, Point world) { onLineTapped(index, world); });
}

// The table belongs to the holder too, which may live on.
RowList::~RowList() {
    table_->setCount({});
    table_->setFill({});
    table_->setOnCellTapped({});
}

void RowList::show(Node* holder, Size rowSize, size_t count, MakeRow makeRow) {
    if (!verify(holder, "a list needs a holder")) return;
    makeRow_ = std::move(makeRow);
    count_ = static_cast<int>(count);
    // Without a given size, rows are made until one has a size, and that is used for the whole
    // list. These probes are dropped, so makeRow must bear being called more than once for an
    // index.
    for (int index = 0; index < count_ && rowSize == Size{}; ++index) {
        if (const Ref<Node> probe = makeRow_(index)) rowSize = probe->getBounds().size;
    }

    fillHolder(*holder, table_.get());
    const Size view = table_->getContentSize();
    table_->setCellSize(isHorizontal() ? Size{rowSize.width, view.height} : Size{view.width, rowSize.height});
    table_->reloadKeepingTop();
    // Comes after the reload, since the limits of scrolling depend on the new rows. If the list is
    // still empty, setScroll stores the distance again.
    if (pendingScroll_) setScroll(*pendingScroll_);
    showNothingSaid(*holder);
}

// The label is made when there is first a text for it. It is kept between calls, and moves along
// if the list gets another holder.
void RowList::showNothingSaid(Node& holder) {
    if (saysNothing_.empty() && !nothingSaid_) return;
    if (!nothingSaid_) nothingSaid_ = make<engine::Label>(saysNothing_, nothingSaidFontSize);
    nothingSaid_->setText(saysNothing_);
    nothingSaid_->setColor(nothingSaidColor);
    nothingSaid_->setOutline(nothingSaidOutline);
    if (nothingSaid_->getParent() != &holder) {
        nothingSaid_->removeFromParent();
        holder.addChild(nothingSaid_, 1);
    }
    nothingSaid_->setPosition(holder.getContentSize().center());
    nothingSaid_->setVisible(count_ == 0 && !saysNothing_.empty());
}

// A vertical table is at its top at the lowest offset: with a minimum of -300, an offset of -250
// is a scroll of 50. Clamping leaves out any pull past the ends.
float RowList::getScroll() const {
    if (count_ == 0) return pendingScroll_.value_or(0);
    const Point offset = table_->clampOffset(table_->getOffset());
    return isHorizontal() ? -offset.x : offset.y - table_->minOffset().y;
}

// The reverse of getScroll; a distance past the end stops at the end.
void RowList::setScroll(float distance, float seconds) {
    if (count_ == 0) {
        pendingScroll_ = distance;
        return;
    }
    pendingScroll_.reset();
    const Point offset = isHorizontal() ? Point{-distance, 0} : Point{0, table_->minOffset().y + distance};
    table_->setOffset(table_->clampOffset(offset), seconds);
}

void RowList::scrollToRow(int index, float seconds) {
    const Size line = table_->getCellSize();
    const int linesBefore = index >= count_ ? table_->getCount() : index / columns_;
    setScroll(static_cast<float>(linesBefore) * (isHorizontal() ? line.width : line.height), seconds);
}

// Each row sits in a place tagged with its column, which leaves the row's own tag to its maker.
void RowList::fillLine(Node& line, int lineIndex) const {
    line.removeAllChildren();
    const Size size{line.getContentSize().width / static_cast<float>(columns_), line.getContentSize().height};
    for (int column = 0; column < columns_; ++column) {
        const int index = lineIndex * columns_ + column;
        // The last line may be part full: of 7 rows in 3 columns it holds row 6 alone, and the
        // other columns get no place.
        if (index >= count_) return;
        Node* place = line.addChild(make<Node>(), {}, column);
        place->setContentSize(size);
        place->setPositionX(static_cast<float>(column) * size.width);
        addCentered(*place, makeRow_(index));
    }
}

void RowList::onLineTapped(int lineIndex, Point world) const {
    // A copy, so the handler may replace the callback or destroy the list. A tap counts for the
    // whole place, margins around the row included; a column without a row reports nothing.
    const auto callback = onRowTapped_;
    if (!callback) return;
    for (const Ref<Node>& place : table_->getCell(lineIndex)->getChildren()) {
        if (place->isHitBy(world)) return callback(lineIndex * columns_ + place->getTag());
    }
}

// Null when the line has no cell at present or the index has no place in it. The row is the first
// child of its place.
Node* RowList::findRow(int index) const {
    const Node* line = table_->getCell(index / columns_);
    const Node* place = line ? line->getChildByTag(index % columns_) : nullptr;
    return place && !place->getChildren().empty() ? place->getChildren().front().get() : nullptr;
}
