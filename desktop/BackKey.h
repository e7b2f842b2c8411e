// The device's back key, which the desktop gives to Esc and to the mouse's back button.
#pragma once

namespace desktop {

/// Puts the keyboard away when a field has it; otherwise closes the frontmost window that the player can
/// reach, as its close or back button would. False when there is nothing to close.
bool pressBackKey();

}  // namespace desktop
