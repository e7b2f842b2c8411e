// The player's own head portrait.
#pragma once

#include "Common/Engine.h"

/// The face of the trainer's title stands in for a head that names no monster or skin.
void showOwnHead(Sprite& portrait);
