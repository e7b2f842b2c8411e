// A monster or an item in the resolve bag, which a tap ticks or unticks.
#pragma once

#include "Game/items/data/ItemStore.h"
#include "Game/ui/view/Widget.h"

class Vey_NodeResolveIcon : public Widget {
public:
    Vey_NodeResolveIcon(ResolveChoice choice, std::function<void()> onToggled);

    void showTick();

private:
    void bind(LayoutBinder& layout) override;
    void showMonster();
    void showItem();
    void onIconClicked();

    ResolveChoice choice_;
    std::function<void()> onToggled_;
    Member<Sprite> picture_, frame_;
    Member<Label> name_, level_;
    Member<Node> tick_;
};
