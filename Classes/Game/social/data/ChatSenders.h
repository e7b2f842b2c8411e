// Whispers and stored messages name their sender by role id alone. Each of these fills in the name and
// the looks from one source, and answers false, changing nothing, when that source lacks the sender.
#pragma once

#include "Game/social/data/Zan_ChatData.h"

bool describeIfPlayer(Zan_ChatData& line);
bool describeIfFriend(Zan_ChatData& line);
/// Also the level, the fight power and the logout time.
bool describeIfFriend(Zan_ChatList& contact);
bool describeIfUnionMember(Zan_ChatData& line);
