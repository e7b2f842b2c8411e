// Knows which button of the activity hub's strip is selected ("locked"), and keeps it in view.
#pragma once

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"
#include "engine/controls/ScrollView.h"

class Vey_ActivatyManager : public Singleton<Vey_ActivatyManager> {
public:
    static constexpr int noTag = -1;

    /// Null does nothing.
    void lockEntry(Vey_NodeSubActivatyEntry* entry);
    void unlockEntry();
    /// By which a rebuilt strip finds its selected button again.
    int getLastLockedTag() const { return lastLockedTag_; }
    void setLastLockedTag(int tag) { lastLockedTag_ = tag; }

    void setScrollView(ScrollView* strip) { strip_ = strip; }
    /// Scrolls the locked button as near to the middle as the strip's ends allow.
    void updataContentOffset();

private:
    Weak<Vey_NodeSubActivatyEntry> locked_;
    Weak<ScrollView> strip_;
    int lastLockedTag_ = noTag;
};
