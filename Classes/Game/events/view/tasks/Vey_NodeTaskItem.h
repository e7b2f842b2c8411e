// A row of the task window: the task's title, description and progress, its rewards, the button that
// accepts the task or claims its reward, and for a task in progress the way to where it is done.
#pragma once

#include "Game/player/data/TaskMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeTaskItem : public Zan_LayerWindow {
public:
    explicit Vey_NodeTaskItem(const Vey_TaskServerData& task);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStatusClicked();
    void onChangePageClicked();

    Member<Label> title_, description_, progress_;
    Member<Node> statusHolder_, done_, rewards_, go_;
    Member<Button> status_;
    Member<Sprite> head_;
    Vey_TaskServerData task_;
};

/// The text of a task's progress: its count, a slash and its target, in units from ten thousand.
std::string taskProgressText(uint64_t value, uint64_t target);
