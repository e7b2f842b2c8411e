// What the game's edit boxes share.
#pragma once

#include "Common/Engine.h"

/// Whenever editing ends, takes out every U+2006, which pinyin keyboards leave between syllables.
void dropSixPerEmSpaces(EditBox& box);
