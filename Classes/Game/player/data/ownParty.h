// What the windows of other features know of the player's party and ask of it. The party defines these.
#pragma once

#include <span>
#include <string>

#include "Common/net/Messaging.h"

/// Invites the player of that role id to the party.
void inviteToParty(uint32_t roleID, std::string name);

/// How many the party's record holds, the player among them; 0 or 1 when he is alone.
size_t partySize();

/// The replies after which the party may have other members: an answered invitation, a member who
/// left, the party disbanded, a member put out.
std::span<const MessageId> partyChangeReplies();
