/*
 * Shows a titled list with rows from the caller's MakeRow. They are handed over once, in the
 * constructor, and a reset does not replace them; closing passes Reset::yes.
 */
#include "Game/rewards/view/ranks/Vey_CommonRankLayer.h"

#include "engine/nodes/Label.h"

Vey_CommonRankLayer::Vey_CommonRankLayer(std::string_view title, size_t rowCount, RowList::MakeRow makeRow) {
    loadLayout("ccbfiles/gui_toptenz.ccbi");
    title_->setText(title);
    list_.show(holder_, rowCount, std::move(makeRow));
}

void Vey_CommonRankLayer::bind(LayoutBinder& layout) {
    layout.member("Title", title_);
    layout.member("Container", holder_);
    layout.button("onCloseClicked", [this] {
        logInfo("onCloseClicked");
        popLayer(Reset::yes);
    });
}
