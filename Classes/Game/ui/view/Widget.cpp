#include "Game/ui/view/Widget.h"

#include "Game/ui/view/placement.h"

engine::Layout Widget::loadLayout(std::string_view file) {
    LayoutBinder binder(*this);
    bind(binder);
    const engine::Layout layout = binder.read(file);
    if (layout) setContentSize(layout.root->getContentSize());
    addCentered(*this, layout.root);
    return layout;
}
