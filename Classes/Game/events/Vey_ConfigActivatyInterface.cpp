/*
 * Makes the page or button of one activity, chosen by its id.
 */
#include "Game/events/Vey_ConfigActivatyInterface.h"

#include "Game/events/view/activities/Zan_LayerEventDetail.h"
#include "Game/events/view/hub/ActivityEntries.h"

Ref<Zan_LayerWindow> Vey_ConfigActivatyInterface::createFunctionDialog(int activityID) {
    return Zan_LayerEventDetail::create(activityID);
}

Ref<Zan_LayerWindow> Vey_ConfigActivatyInterface::createEntryDialog(int activityID) {
    // The id must fit 16 bits: 65537 would arrive as 1.
    return make<Vey_NodeConfigActivatyEntry>(static_cast<uint16_t>(activityID));
}
