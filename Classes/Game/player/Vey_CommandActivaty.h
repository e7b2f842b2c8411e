// The entrance of the activity hub, and the base of the entrances of the activities that the hub shows,
// whichever feature owns them. The hub defines it, in events/ActivityEntrances.cpp.
#pragma once

#include "Game/player/CCFunctionInterface.h"

/// Puts the activity hub in the main scene's feature slot: where an event's window goes once the event is
/// over.
void showActivityHub();

class Vey_CommandActivaty : public NSGameFunction::CCFunctionInterface {
public:
    explicit Vey_CommandActivaty(int type = FunctionType::activityHub) : CCFunctionInterface(type) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// The hub; for an activity, its page, which the hub shows.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Opens the hub, showing the activity's page.
    void onEntryClicked(Node* sender) override;
};
