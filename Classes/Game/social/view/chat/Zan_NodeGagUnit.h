// A muted player in a list: his name, and the button that unmutes him.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeGagUnit : public Zan_LayerWindow {
public:
    /// An empty name gives a row for measuring.
    explicit Zan_NodeGagUnit(std::string roleName = {});

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void onDelClick();

    std::string roleName_;
    Member<Node> size_;
    Member<Label> name_;
    Member<MenuItem> unmute_;
};

/// Every player of the mute list, those unmuted again too.
class Zan_LayerGagList : public Zan_LayerWindow {
public:
    Zan_LayerGagList();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    RowList rows_;
    Size rowSize_;
    Member<Node> list_, emptyHint_;
};
