// An unseen layer of the main scene that queues the horns as they come and slides them over the screen one
// at a time, per kind. A notice leads to the horn window.
#pragma once

#include <deque>
#include <set>

#include "Game/social/data/HornMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerHornNoticeBorad : public Zan_LayerWindow {
public:
    Zan_LayerHornNoticeBorad();

    /// The board of the running scene, if it has one.
    static Zan_LayerHornNoticeBorad* running();

    /// The notice on screen is the head of its queue.
    const std::deque<Zan_HornData>& getBigNoticeArray() const { return bigNotices; }
    const std::deque<Zan_HornData>& getSmallNoticeArray() const { return smallNotices; }

    /// Shows it at once when no notice of its kind is on screen.
    void queue(const Zan_HornData& horn);
    /// The notice on screen stays until it ends.
    void clearQueue(HornKind kind);
    /// A notice has ended: the next of its kind follows, unless its notices were switched off.
    void onNoticeOver(const Zan_HornData& horn);

    int getMessage() const { return message_; }
    void setMessage(int message) { message_ = message; }
    void onRecieveMessage() {}
    void onNoMessage() {}

protected:
    /// Back on the main scene, the horns that came while another scene was shown follow.
    void onEnter() override;

private:
    std::deque<Zan_HornData>* queueOf(HornKind kind);
    void showHead(HornKind kind);

    std::deque<Zan_HornData> bigNotices;
    std::deque<Zan_HornData> smallNotices;
    /// Kinds whose notice on screen was left standing when their queue was emptied.
    std::set<HornKind> shownOutsideQueue_;
    int message_ = 0;
};

/// The tag of a shown notice of that kind.
int noticeTagOf(HornKind kind);
