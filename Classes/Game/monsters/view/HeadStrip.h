// The line-up's heads in a strip that scrolls sideways, one of them selected. A window keeps one as a member.
#pragma once

#include "Game/monsters/view/Zan_NodeGerAid.h"
#include "Game/ui/view/RowList.h"

class HeadStrip {
public:
    using MakeHead = std::function<Ref<Zan_NodeGerAid>(int index)>;

    explicit HeadStrip(int headsInView = 4) : headsInView_(headsInView) {}

    /// The holder "m_pNodeScroller" and, unless all heads are in view, the arrows "m_pSpLeft" and
    /// "m_pSpRight".
    void bind(LayoutBinder& layout);
    /// Heads are made as they come into view, as in a RowList.
    void show(size_t count, MakeHead makeHead);

    /// Marks that head alone; an index that there is not marks none.
    void changeSelect(int index);
    /// Slides until the selected head is the third in view, or as near as the ends allow.
    void revealSelected();
    void scrollToHead(int index) { list_.scrollToRow(index); }

private:
    Member<Node> holder_, leftArrow_, rightArrow_;
    RowList list_ = RowList::horizontal();
    int headsInView_;
    int selected_ = -1;
};
