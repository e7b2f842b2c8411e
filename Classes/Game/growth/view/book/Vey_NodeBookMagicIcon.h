// A book in the strip of the magic book window.
#pragma once

#include "Game/ui/view/Widget.h"

struct Vey_MagicBookData;

/// A tap makes the window select the icon's tag.
class Vey_NodeBookMagicIcon : public Widget {
public:
    Vey_NodeBookMagicIcon();

    void setObject(const Vey_MagicBookData& book);
    void setSelect(bool selected) { selectionMark_->setVisible(selected); }
    Size getSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> size_;
    Member<Sprite> picture_;
    Member<Sprite> frame_;
    Member<Node> lock_;
    Member<Node> selectionMark_;
};
