// The roles that windows take on for the player action board and the friend rows. The board and the rows
// look for them among their ancestors, and so know none of those windows by their class.
#pragma once

#include <cstdint>

#include "Game/ui/view/enclosingWindow.h"

/// A window in which a player action board may sit, and what the board's mail button does there.
struct ChatBoardHost {
    /// In the order in which the board looks for them: the first road found among its ancestors decides.
    enum class MailRoad {
        doubleMatch,
        partyWindow,
        chatWindow,
        hornWindow,
        friendWindow,
        unionMembers,
        mailWindow,
    };

    virtual ~ChatBoardHost() = default;
    virtual MailRoad getMailRoad() const = 0;
};

/// The friend window, onto which its rows push the board and the mail editor.
struct FriendRowHost {
    virtual ~FriendRowHost() = default;
    /// The older windows tell a person's status as "…前在线", and "当前在线" while he is online, and name the
    /// state of an invitation to be friends.
    virtual bool speaksOlderTexts() const { return false; }
    /// Whether a delete from a row parts with a friend, or else makes peace with an enemy.
    virtual bool deletesFriends() const { return true; }
};

/// The party invitation window, whose list redraws in place after an invitation from one of its rows.
struct PartyInviteHost {
    virtual ~PartyInviteHost() = default;
    virtual void setSelectFriendRoleID(uint32_t roleID) = 0;
    virtual void setIsNeedReset(bool reset) = 0;
    /// Keeps how far the list has scrolled, to come back there when it redraws.
    virtual void setCurrentOffset() = 0;
};
