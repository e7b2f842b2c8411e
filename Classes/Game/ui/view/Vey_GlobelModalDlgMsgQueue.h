// Keeps pop-ups that arrive together from piling up. The queue does not watch them: a feature fills it,
// calls popFront, calls it again whenever the shown window closes, and clears the queue when it leaves.
#pragma once

#include <deque>

#include "Common/Singleton.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_GlobelModalDlgMsgQueue : public Singleton<Vey_GlobelModalDlgMsgQueue> {
public:
    void addMsgWnd(Ref<Zan_LayerWindow> window) { insertAtIndex(std::move(window), msgCount()); }
    /// Stops at the first null.
    void addMsgWndQueue(const std::vector<Ref<Zan_LayerWindow>>& windows);
    /// Ignores a null window and an index beyond the end.
    void insertAtIndex(Ref<Zan_LayerWindow> window, size_t index);
    size_t msgCount() const { return windows_.size(); }
    void clearMsg() { windows_.clear(); }

    /// Puts the first window on the running scene.
    void popFront();

private:
    std::deque<Ref<Zan_LayerWindow>> windows_;
};
