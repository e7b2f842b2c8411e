// How the events' data brings up the all-events screen again.
#pragma once

/// The sub-layer on which the emperor's info and the end of the gift money build the screen anew.
inline constexpr int rebuiltEventsSubLayer = 6;

/// Builds the all-events screen anew on the main scene, on the page of that kind; nothing while another
/// scene runs.
void showAllEvents(int subLayerType);
