// The party's button: a mark while there is news of the party, and the number of members once there are two.
#pragma once

#include "Game/player/view/entries/EntryWnd.h"

class Vey_NodeGroupEntrance : public EntryWnd {
public:
    Vey_NodeGroupEntrance();

    /// The button serves the party alone, whatever it is given.
    void setType(int) { dirty(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;

    Member<Sprite> times_, count_;
    Member<Node> tip_;
};
