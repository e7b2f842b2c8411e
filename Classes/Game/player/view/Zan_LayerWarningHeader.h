// The strip on which the server's broadcasts pass from right to left, one after the other. Each header hears
// them by itself, so any window may have one.
#pragma once

#include <deque>

#include "Game/player/data/Zan_HeadMessage.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerWarningHeader : public Zan_LayerWindow {
public:
    /// The line on screen included.
    static constexpr size_t queueLimit = 51;

    Zan_LayerWarningHeader();
    ~Zan_LayerWarningHeader() override;

    /// The header that was made last, while it lives.
    static Zan_LayerWarningHeader* getSharedLayerWarningHeader() { return shared_; }
    size_t queuedCount() const { return queue_.size(); }
    /// The strip on which the lines pass, shown while there are any.
    const Node& getStrip() const { return *frame_; }

private:
    void bind(LayoutBinder& layout) override;

    template <class... Broadcasts>
    void listenTo();
    void enqueue(Zan_HeadMessage line);
    void goShowMessage();
    Ref<Node> makeLine(const Zan_HeadMessage& runs) const;
    void onStartMessageMove(const Ref<Node>& line);
    void onPopItem();

    static inline Zan_LayerWarningHeader* shared_ = nullptr;

    Member<Label> style_;
    Member<Node> frame_, strip_;
    /// The first is on screen.
    std::deque<Zan_HeadMessage> queue_;
};
