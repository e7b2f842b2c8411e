// What the player can do with a mail, by its kind.
#pragma once

#include <vector>

#include "Game/social/data/sMailCell.h"

/// The buttons of a mail row, each named as the layout names it.
enum class MailAction { take, agree, refuse, reply, remove, replay, beatBack };

/// In the order the row shows them.
std::vector<MailAction> mailActions(const sMailCell& mail);
