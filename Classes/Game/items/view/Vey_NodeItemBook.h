// An item's icon with its name under it: a piece of a suit, and the base of the rewards' item icons.
#pragma once

#include "Game/ui/view/Widget.h"

/// 124x140: an item with its name under it, as "name*count" unless the count is 0.
class Vey_NodeItemBook : public Widget {
public:
    Vey_NodeItemBook(uint16_t typeId, uint32_t count);

    /// The glow of a suit's piece that is worn.
    void activateSuitEffective();
    void unActivateSuitEffective();

protected:
    /// Also the layout of a monster's icon of the same shape.
    static constexpr std::string_view namedLayout = "ccbfiles/obj_item_suit1.ccbi";

    Vey_NodeItemBook() = default;

    void bind(LayoutBinder& layout) override;
    virtual void onIconClick() {}
    /// The icon hears a tap only while the tap has something to show.
    void listenForTaps(bool listens);

    Member<Sprite> picture_;
    Member<Sprite> frame_;
    Member<Label> name_;
    Member<Label> count_;
    Member<Node> menu_;
};
