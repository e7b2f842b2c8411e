// The chests of the magic book: that of a whole book, and that of one of its entries.
#pragma once

#include "Game/growth/data/Vey_MagicBookData.h"
#include "Game/rewards/view/showChest.h"
#include "Game/ui/view/Widget.h"

/// Looks closed, open or empty, and a tap shows the pop-up in which it is claimed.
class MagicBookChestNode : public Widget {
protected:
    /// As things stand now. It has no rewards until the node is given its record.
    virtual Chest describe() const = 0;

    void bind(LayoutBinder& layout) override;
    void showLook(const MagicBookChest& frames);

private:
    Member<MenuItem> button_;
};

class Vey_NodeMagicBookBox : public MagicBookChestNode {
public:
    Vey_NodeMagicBookBox();

    void setObject(const Vey_MagicBookData& book);

private:
    Chest describe() const override;

    int8_t bookID_ = 0;
};

/// For an entry of the manager's last book.
class Vey_NodeMagicBookInsideBox : public MagicBookChestNode {
public:
    Vey_NodeMagicBookInsideBox();

    void setObject(const Vey_MagicBookGerData& entry);
    /// The server has handed out the reward.
    void setGerReward();

private:
    void bind(LayoutBinder& layout) override;
    Chest describe() const override;

    Member<Label> name_;
    int8_t order_ = 0;
};
