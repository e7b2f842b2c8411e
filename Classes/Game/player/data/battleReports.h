// The arena's battle reports, which the mail keeps in a table of its own. The mail defines these.
#pragma once

#include <span>

#include "Common/net/Messaging.h"

/// How many of them are unread.
int unreadBattleReports();

/// Asks the server for them.
void askBattleReports();

/// The replies after which their unread count may differ: the count itself, and a list of them.
std::span<const MessageId> battleReportReplies();
