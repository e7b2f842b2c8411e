// Two buttons of the tasks that an older home page placed and the present one does not: one with the
// number of tasks to claim, and one in the common style.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

class Vey_NodeTaskEntranceWnd : public EntryWnd {
public:
    Vey_NodeTaskEntranceWnd();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<Label> name_, number_;
    Member<Node> flag_;
};

class Vey_NodeTaskEntranceWndEx : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeTaskEntranceWndEx() : Vey_FunctionEntranceWnd(FunctionType::tasks) {}
};
