// The base of the windows that work on one owned monster, which may be gone at any moment.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

struct GerData;

class GerGrowthWindow : public Zan_LayerWindow {
public:
    /// Null when the monster is gone or of an unknown kind; otherwise it has a template.
    const GerData* getGerData() const;

protected:
    explicit GerGrowthWindow(uint64_t uid);

    /// A store has changed: monsters were taken away, the whole list came anew, or the purse or the bag that
    /// a growth draws on changed.
    virtual void onCollectionChanged() { dirty(); }
    void onStoresChanged() override { onCollectionChanged(); }
    /// Replaces what the holder shows by the monster's card.
    void showCard(Node& holder) const;
    /// Back to the opener, which redraws; but an equipment page around the window stays as it is.
    void onCloseClick();

    uint64_t uid_;
};
