// The mail windows that other windows open: the editor and the mail window of the main scene.
#pragma once

#include <string_view>

#include "Game/ui/view/Zan_LayerWindow.h"

/// The mail editor, addressed to the player of that name; null when it cannot be built.
Ref<Zan_LayerWindow> createMailEditor(std::string_view receiver);
/// The mail window that goes into the main scene's sub-layer slot; null when it cannot be built.
Ref<Zan_LayerWindow> createMailView();
