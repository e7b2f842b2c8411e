// How the party's data brings up its window.
#pragma once

/// Lays the party window over the running scene.
void openPartyWindow();
