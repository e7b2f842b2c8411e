// What the mail windows show of a mail, as rich text. Whatever a player wrote goes in escaped.
#pragma once

#include "Game/social/data/sMailCell.h"

std::string mailRowText(const sMailCell& mail);
/// Plain text: today, or so many local days ago.
std::string mailAgeText(uint32_t mailTime, uint32_t now);

std::string systemMailRowTitle(const sMailCell& mail);
// Of the detail window. Both are empty for a player's mail that has no system template.
std::string systemMailTitle(const sMailCell& mail);
std::string systemMailContent(const sMailCell& mail);
