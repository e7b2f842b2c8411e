// The pieces of the stone war's main window: a stone of its strip, the dialog of one chip, and the page of
// the runes the player owns.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct ItemTemplete;

/// The count to the end or the start of the plunder hours, on two labels of the window, every second.
void showPlunderHours(Zan_LayerWindow& window, Label& description, Label& time);

/// A stone of the strip, tagged with its item id. Without a template it is bare, to measure.
class Vey_NodeStoneIcon : public Zan_LayerWindow {
public:
    explicit Vey_NodeStoneIcon(const ItemTemplete* stone = nullptr);

    void setSelect(bool selected) { select_->setVisible(selected); }
    void setTipVisible(bool visible) { composeTip_->setVisible(visible); }
    Size getSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onItemClicked();

    Member<Sprite> icon_, frame_;
    Member<Node> select_, size_, composeTip_;
};

/// A chip: its name, description and count, and, for a chip the player lacks, the way to plunder it.
class Vey_LayerStoneInformation : public Zan_LayerWindow {
public:
    Vey_LayerStoneInformation(uint16_t chipID, int count, int position);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onConfirmClicked();

    uint16_t chipID_;
    int count_;
    int position_;
    Member<Label> name_, description_, number_;
    Member<Sprite> icon_, frame_;
    Member<Node> rob_, noRob_;
};

/// The runes the player owns, worn ones first, in the host node of the main window's second page.
class Vey_LayerStoneWarList : public Zan_LayerWindow {
public:
    explicit Vey_LayerStoneWarList(Node& host);

    /// In the order of the list.
    const std::vector<uint64_t>& getStones() const { return stones_; }

private:
    void onResetWnd() override;
    void sortArray();

    Weak<Node> host_;
    std::vector<uint64_t> stones_;
    RowList list_;
};
