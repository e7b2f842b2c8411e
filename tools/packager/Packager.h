// Turns the assets folder into the app package; docs/assets.md describes the sources.
#pragma once

#include "Common/xml/TableScrambling.h"
#include "tools/packager/Source.h"

namespace packager {

struct Settings {
    fs::path assets;
    fs::path package;
    fs::path textFont;
    fs::path emojiFont;
    uint8_t mask = defaultTableMask;
    std::string version;  // of the packager itself: a new one remakes everything
};

// Returns the number of files made. Throws an error that names the source's file and line.
size_t buildPackage(const Settings& settings);

}  // namespace packager
