// A small floating button. It always looks open, and leaves the level gate to the entrance.
#pragma once

#include "Game/player/view/entries/EntryWnd.h"

class Vey_NodeHoverEntry : public EntryWnd {
public:
    explicit Vey_NodeHoverEntry(int type) : EntryWnd(type) {
        loadButton("ccbfiles/obj_function_entrance4.ccbi");
    }

protected:
    void onResetWnd() override;

private:
    void bind(LayoutBinder& layout) final;

    Member<Sprite> namePlate_;
};
