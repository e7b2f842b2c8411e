/*
 * Shows a titled list in a pop-up whose rows come from the opener. The constructor takes the title
 * and the row maker before it loads the layout, bind connects the nodes, and onResetWnd fills
 * them. Closing also hides the role info panel.
 */
#include "Game/pvp/tournament/Vey_LayerGroupInfo.h"

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"

Vey_LayerGroupInfo::Vey_LayerGroupInfo(int /*kind*/, std::string title, std::string_view layout,
                                       GroupInfoRows rows)
    : title_(std::move(title)), rows_(std::move(rows)) {
    addChild(NSGameHelper::createDisableTouchLayer1());
    // Its layout gives the list the room of taller screens.
    loadLayout(layout);
}

void Vey_LayerGroupInfo::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.member("ttf_grouptitle", groupTitle_);
    layout.button("onCloseClick", &Vey_LayerGroupInfo::onCloseClick);
    layout.button("onViewRaceRecord", [] { logInfo("onViewRaceRecord"); });
}

void Vey_LayerGroupInfo::onResetWnd() {
    groupTitle_->setText(title_);
    // Without a row maker the title still shows and the list is left alone.
    if (rows_.makeRow) list_.show(container_, rows_.rowSize, rows_.count, rows_.makeRow);
}

void Vey_LayerGroupInfo::onCloseClick() {
    logInfo("onCloseClick");
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    popLayer(Reset::no);
}
