/*
 * Shows a titled list whose length and rows come from the caller. Since a constructor cannot
 * answer null, it notes in loaded_ whether the layout was read, and create turns a failure into
 * null, as it does an empty title or layout name. Code that calls the constructor directly has to
 * ask isLoaded itself.
 */
#include "Game/pvp/race/view/Vey_LayerGroupInfo.h"

#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"

Ref<Vey_LayerGroupInfo> Vey_LayerGroupInfo::create(int kind, std::string title, std::string layoutFile,
                                                   std::optional<GroupInfoRows> rows) {
    if (title.empty() || layoutFile.empty()) return nullptr;
    auto window = make<Vey_LayerGroupInfo>(kind, std::move(title), std::move(layoutFile), std::move(rows));
    return window->isLoaded() ? window : nullptr;
}

Vey_LayerGroupInfo::Vey_LayerGroupInfo(int kind, std::string title, std::string layoutFile,
                                       std::optional<GroupInfoRows> rows)
    : kind_(kind), title_(std::move(title)), rows_(std::move(rows)) {
    loaded_ = loadLayout(layoutFile) != nullptr;
    // The container comes from the layout, so it is adjusted only after a successful load.
    if (loaded_) NSGameHelper::adjustScrollNode(container_);
}

void Vey_LayerGroupInfo::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.member("ttf_grouptitle", groupTitle_);
    layout.button("onCloseClick", [this] {
        logInfo("onCloseClick");
        Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
        popLayer(Reset::no);
    });
    layout.button("onViewRaceRecord", [] { logInfo("onViewRaceRecord"); });
}

void Vey_LayerGroupInfo::onResetWnd() {
    groupTitle_->setText(title_);
    // Without rows the pop-up shows its title alone.
    if (rows_) list_.show(container_, rows_->count, rows_->makeRow);
}
