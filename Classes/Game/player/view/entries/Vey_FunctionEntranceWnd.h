// The plain entrance button: an icon over a name plate, both grey until the player has the need level.
#pragma once

#include "Game/player/view/entries/EntryWnd.h"

class Vey_FunctionEntranceWnd : public EntryWnd {
public:
    explicit Vey_FunctionEntranceWnd(int type)
        : Vey_FunctionEntranceWnd(type, "ccbfiles/obj_function_entrance.ccbi", "node_event") {}

    /// Opens the feature, or names the level at which it will open.
    virtual void onEntranceClicked();

protected:
    Vey_FunctionEntranceWnd(int type, std::string_view layout, std::string_view markMember);

    void onResetWnd() override;
    /// What a tap does once the level is reached.
    virtual void open();

private:
    void bind(LayoutBinder& layout) final;

    std::string_view markMember_;
    Member<Sprite> namePlate_;
};
