// What the other features put into the player's mail.
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/social/data/sMailCell.h"
#include "sandbox/Player.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {

/// The report of a ladder fight against `opponent`, with the flags of `ReportFlag` and the place that the
/// player holds after it; the client hears of the unread count. Answers the fight, as its replay will show
/// it.
sc_fight reportLadderFight(Player& player, const Townsperson& opponent, uint8_t flags, uint16_t placeAfter);

/// A system mail of "email_content.xml"'s template `templateID` that pays `reward` when the player takes
/// it; the client hears of the unread count.
void mailReward(Player& player, uint16_t templateID, ParamListParser params, sMailReward reward);

/// Whether that player has asked the player for friendship by mail, and has not had an answer.
bool asksFriendship(Player& player, uint32_t roleID);

}  // namespace sandbox
