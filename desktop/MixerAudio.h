// Music and effects through the machine's sound device.
#pragma once

#include "engine/platform/Audio.h"

namespace desktop {

/// Null when there is no sound device.
std::unique_ptr<engine::Audio> openMixerAudio();

}  // namespace desktop
