// What the game's edit boxes and text fields share.
#pragma once

#include "Common/Engine.h"

namespace engine {
class TextField;
}

/// Whenever editing ends, takes out every U+2006, which pinyin keyboards leave between syllables.
void dropSixPerEmSpaces(EditBox& box);

/// Keeps a field's text within so many UTF-8 bytes. Typing that would pass them is refused with the toast,
/// and the field keeps as much of the text and the typing as fits, in whole characters.
void limitBytes(engine::TextField& field, size_t bytes, std::string toast);
