/*
 * Stacks rows in a scroll view's container and restacks them when a drawer moves, holding the
 * list's top edge still. The view is held weakly, so a late drawer event after it has gone does
 * nothing.
 */
#include "Game/ui/view/DrawerList.h"

#include <ranges>

namespace {

/// The drawers of so many rows at the list's end would open out of sight.
constexpr int rowsAtTheEnd = 2;
constexpr float scrollSeconds = 0.2f;

const DrawerRow& drawerRow(const Ref<Node>& row) {
    return dynamic_cast<const DrawerRow&>(*row);
}

}  // namespace

void DrawerList::show(ScrollView& view, std::vector<Ref<Node>> rows) {
    view_ = &view;
    rows_ = std::move(rows);
    Node* list = view.getContainer();
    list->removeAllChildren();
    for (int place = 0; const Ref<Node>& row : rows_) list->addChild(row, {}, place++);
    // Places the top edge of a still empty list, which arrange then keeps: in a view 400 high,
    // rows of 1000 in all put the container at y = -600.
    list->setPositionY(view.getContentSize().height);
    list->setContentSize({view.getContentSize().width, 0});
    arrange();
    view.scrollToTop();
}

/// From the bottom up.
void DrawerList::arrange() {
    ScrollView* view = view_.get();
    if (!view) return;
    float height = 0;
    for (const Ref<Node>& row : rows_ | std::views::reverse) {
        height += drawerRow(row).getOpenDrawerHeight();
        row->setPosition({0, height});
        height += drawerRow(row).getRowHeight();
    }
    Node* list = view->getContainer();
    // Must be taken before the new height is set, or the list would jump.
    const float top = list->getPosition().y + list->getContentSize().height;
    list->setContentSize({view->getContentSize().width, height});
    list->setPositionY(top - height);
}

void DrawerList::onDrawerMoved(int index) {
    ScrollView* view = view_.get();
    if (!view) return;
    arrange();
    const auto count = std::ssize(rows_);
    // Of 5 rows, indexes 3 and 4 count as near the end; a list of two never does.
    const bool nearTheEnd = count > rowsAtTheEnd && index >= count - rowsAtTheEnd;
    const Point wanted = nearTheEnd ? Point{} : view->getOffset();
    // Closing a drawer shortens the list, so even the present offset may need clamping.
    view->setOffset(view->clampOffset(wanted), scrollSeconds);
}
