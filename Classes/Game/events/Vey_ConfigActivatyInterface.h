// Stands for every activity that the server runs: it has no button or window of its own, but makes one
// for each activity.
#pragma once

#include "Game/events/ActivityEntrances.h"

class Vey_ConfigActivatyInterface : public Vey_CommandActivaty {
public:
    Vey_ConfigActivatyInterface() : Vey_CommandActivaty(FunctionType::configuredActivities) {}

    Ref<Zan_LayerWindow> createEntryDialog() override { return nullptr; }
    Ref<Zan_LayerWindow> createFunctionDialog() override { return nullptr; }
    /// The activity's page, or null while it is not in the list.
    Ref<Zan_LayerWindow> createFunctionDialog(int activityID);
    Ref<Zan_LayerWindow> createEntryDialog(int activityID);
};
