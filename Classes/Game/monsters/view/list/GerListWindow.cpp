/*
 * Adds a note for an empty table to the row list, and a redraw when monsters are removed.
 */
#include "Game/monsters/view/list/GerListWindow.h"

#include "Game/monsters/data/GerMessages.h"

GerListWindow::GerListWindow(std::string_view holderName, GerRowType rowType)
    : RowListWindow(holderName), rowType_(rowType) {
    redrawOn(gerRemovals);
}

void GerListWindow::bind(LayoutBinder& layout) {
    RowListWindow::bind(layout);
    layout.member("emptyNote", emptyNote_);
}

void GerListWindow::onResetWnd() {
    RowListWindow::onResetWnd();
    // The count is right only after the base has refilled the list.
    emptyNote_->setVisible(list_.getCount() == 0);
}
