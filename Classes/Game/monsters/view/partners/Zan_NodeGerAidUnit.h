// A row of the partner list: a monster, and what it adds as a partner.
#pragma once

#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

/// It is filled once, and stays blank for a monster that is gone.
class Zan_NodeGerAidUnit : public Widget {
public:
    enum class Role { candidate, partner };

    Zan_NodeGerAidUnit(uint64_t uid, Role role);

private:
    void bind(LayoutBinder& layout) override;
    void onButton1Clicked();
    void onEnranceClick();

    Member<Node> iconHolder_;
    Member<Label> name_, attackBonus_, hpBonus_, stepNote_;
    Member<Button> button_, rankUpButton_;
    StarRow stars_;
    uint64_t uid_;
    Role role_;
};
