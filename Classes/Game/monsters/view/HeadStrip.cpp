/*
 * Shows a row of heads, made on demand by the caller's MakeHead, and keeps one of them marked.
 * bind must come before show, which needs the holder's size. The selection lives in selected_, so
 * heads made later are marked as well as those that changeSelect reaches.
 */
#include "Game/monsters/view/HeadStrip.h"

#include "Game/player/data/TeamSlots.h"

namespace {

constexpr int headsBeforeSelected = 2;
constexpr size_t mostHeadsWithoutArrows = 5;
constexpr float slideSeconds = 0.1f;

}  // namespace

void HeadStrip::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", holder_);
    layout.member("m_pSpLeft", leftArrow_);
    layout.member("m_pSpRight", rightArrow_);
}

void HeadStrip::show(size_t count, MakeHead makeHead) {
    // With the whole team in view there is nothing to scroll, and the arrows may not be bound.
    if (std::cmp_less(headsInView_, teamSize)) {
        leftArrow_->setVisible(count > mostHeadsWithoutArrows);
        rightArrow_->setVisible(count > mostHeadsWithoutArrows);
    }
    const Size view = holder_->getContentSize();
    const float cellWidth = view.width / static_cast<float>(headsInView_);
    list_.show(holder_, {cellWidth, view.height}, count,
               [this, cellWidth, makeHead = std::move(makeHead)](int index) -> Ref<Node> {
                   const Ref<Zan_NodeGerAid> head = makeHead(index);
                   if (!head) return nullptr;
                   head->setIsSelect(index == selected_);
                   // Shrinks a head that is wider than its cell and never enlarges one: width 125
                   // in a cell of 100 gives 0.8.
                   head->setScale(std::min(1.f, cellWidth / Zan_NodeGerAid::getAllSize().width));
                   return head;
               });
}

void HeadStrip::changeSelect(int index) {
    selected_ = index;
    for (int each = 0; each < list_.getCount(); ++each) {
        if (auto* head = list_.getRow<Zan_NodeGerAid>(each)) head->setIsSelect(each == index);
    }
}

void HeadStrip::revealSelected() {
    // Head 5 puts row 3 at the edge; head 1 gives row 0.
    list_.scrollToRow(std::max(0, selected_ - headsBeforeSelected), slideSeconds);
}
