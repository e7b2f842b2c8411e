// One material of a price: its picture and name, and what the player owns against what is needed.
#pragma once

#include "Game/ui/view/Widget.h"

/// With the usual layout it is 124x160: the icon on top, then the name and the counts. Its position is its
/// middle. A tap on an item opens its details.
class CostCell : public Widget {
public:
    /// The layout has "ItemIcon", "IconFrame", "name", "neednum" and the selector "onIconClick".
    explicit CostCell(std::string_view layout = "ccbfiles/obj_item_icon3.ccbi");

    /// Without such a template the cell is empty, and these answer false.
    bool showItem(uint16_t typeId);
    bool showMonster(uint16_t typeId);
    /// "1万/2万", red while too little is owned and else green.
    void showCounts(int64_t owned, int64_t needed);

    /// Of the item in the bag, or the player's coins, diamonds or reputation for the items that stand for
    /// them.
    static int64_t ownedCount(uint16_t itemTypeId);

protected:
    void bind(LayoutBinder& layout) override;
    virtual void onIconClick();

    Member<Sprite> picture_;
    Member<Sprite> frame_;
    Member<Label> name_;
    Member<Label> counts_;

private:
    bool setFilled(bool filled);

    uint16_t itemTypeId_ = 0;
};
