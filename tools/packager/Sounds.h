// Generates the sample effects and tunes as WAV content.
#pragma once

#include "tools/packager/OutputFolder.h"

namespace packager {

// `voices` is what follows " = " in a line of a sound list.
std::string synthesise(const std::string& voices, const Place& place);

void addSounds(OutputFolder& package, const fs::path& lists);

}  // namespace packager
