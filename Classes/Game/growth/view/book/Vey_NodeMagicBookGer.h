// An entry in the grid of a book's page: its monster, and how many of its forms are collected.
#pragma once

#include "Game/ui/view/Widget.h"

struct Vey_MagicBookGerData;

/// Its tag is the entry's index, by which the page selects it on a tap.
class Vey_NodeMagicBookGer : public Widget {
public:
    Vey_NodeMagicBookGer();

    void setObject(const Vey_MagicBookGerData& entry);
    void setSelect(bool selected) { selectionMark_->setVisible(selected); }
    Size getSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Ref<Timelines> timelines_;
    Member<Node> size_;
    Member<Sprite> face_;
    Member<Sprite> frame_;
    Member<Node> progress_;
    Member<ProgressTimer> bar_;
    Member<Node> completeMark_;
    /// The player has a monster for the next form.
    Member<Node> notice_;
    Member<Node> selectionMark_;
};
