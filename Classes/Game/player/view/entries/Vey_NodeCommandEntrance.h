// A button of the command bar. The one whose page is on show looks selected.
#pragma once

#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

class Vey_NodeCommandEntrance : public Vey_FunctionEntranceWnd {
public:
    explicit Vey_NodeCommandEntrance(int type,
                                     std::string_view layout = "ccbfiles/obj_function_entrance1.ccbi")
        : Vey_FunctionEntranceWnd(type, layout, "m_pNodeFlag3") {}

    void onSelect();
    bool isSelected() const { return selected_; }

    void onEntranceClicked() override;
    void onEnter() override;
    void onExit() override;

protected:
    void onResetWnd() override;

private:
    void onChangeSelect(std::string_view page);

    bool selected_ = false;
};
