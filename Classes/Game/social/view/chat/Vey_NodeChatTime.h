// The time between the lines of a history: the clock time, with yesterday, the day before or a date in front
// when it is from an earlier day.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeChatTime : public Zan_LayerWindow {
public:
    /// A moment of the server's clock.
    explicit Vey_NodeChatTime(int64_t time);

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> size_;
    Member<Label> date_, time_;
};
