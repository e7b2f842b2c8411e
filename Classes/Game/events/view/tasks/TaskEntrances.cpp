/*
 * Draws the task button with its count of claimable tasks, and opens the tasks on a tap. The count
 * is read from the task interface again whenever a task message asks for a redraw.
 */
#include "Game/events/view/tasks/TaskEntrances.h"

#include "Common/text/Format.h"
#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/TaskMessages.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

Vey_NodeTaskEntranceWnd::Vey_NodeTaskEntranceWnd() : EntryWnd(FunctionType::tasks) {
    loadButton("ccbfiles/obj_index_task.ccbi");
    redrawOn({TaskGetInfoReply::id, TaskOperateReply::id, TaskNotifyChange::id});
}

void Vey_NodeTaskEntranceWnd::bind(LayoutBinder& layout) {
    layout.member("node_entryname", name_);
    layout.member("node_shownumber", number_);
    layout.member("node_flag", flag_);
    layout.button("onTaskEntranceClicked", [this] {
        if (auto* tasks = findEntrance<Vey_TaskSystemInterface>()) tasks->onEnterThisFunction(this);
    });
}

void Vey_NodeTaskEntranceWnd::onResetWnd() {
    const auto* tasks = findEntrance<Vey_TaskSystemInterface>();
    // Without a task interface the button counts as having nothing to claim.
    const size_t claimable = tasks ? tasks->getComplateTaskCount() : 0;
    flag_->setVisible(claimable > 0);
    // At zero the label keeps its last figure and only the flag is hidden.
    if (claimable > 0) number_->setText(shown::count(claimable));
}
