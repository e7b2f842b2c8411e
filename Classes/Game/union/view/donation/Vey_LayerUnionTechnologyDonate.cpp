/*
 * Lists the donors as drawer rows inside a scroll view, one per entry of the union manager's
 * summary, and on closing gives way to a fresh union hall.
 */
#include "Game/union/view/donation/Vey_LayerUnionTechnologyDonate.h"

#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/donation/Vey_NodeUnionTechnologyDonate.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"

Vey_LayerUnionTechnologyDonate::Vey_LayerUnionTechnologyDonate() {
    loadLayout("ccbfiles/gui_union_donate.ccbi");
    // loadLayout has bound viewHolder_ by now; the scroll view takes its size, so this cannot run
    // earlier.
    view_ = make<ScrollView>(viewHolder_->getContentSize(), engine::ScrollDirection::vertical);
    viewHolder_->addChild(view_);
}

void Vey_LayerUnionTechnologyDonate::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", viewHolder_);
    layout.button("onCloseClicked", &Vey_LayerUnionTechnologyDonate::onCloseClicked);
}

void Vey_LayerUnionTechnologyDonate::initScrollView() {
    std::vector<Ref<Node>> rows;
    // The rank is the row's place in the summary, taken before the row is added: with no rows yet
    // it is 1, then 2.
    for (const Vey_FamilyDonateInfo& member : Zan_UnionManager::getInstance()->getDonateSummary())
        rows.push_back(make<Vey_NodeUnionTechnologyDonate>(member, static_cast<int>(rows.size()) + 1));
    rows_.show(*view_, std::move(rows));
}

void Vey_LayerUnionTechnologyDonate::onCloseClicked() {
    auto* command = findAncestor<Zan_LayerUnionCommand>();
    if (!command) return popLayer(Reset::yes);
    command->goLayerType(Zan_LayerUnionCommand::unionMain, make<Zan_LayerUnionMain>());
}
