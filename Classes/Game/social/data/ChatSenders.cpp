/*
 * Copies a sender's name, location, title, sex and head into a chat line, found by the role id
 * that the line already holds. The functions are made to be chained by their answers, as in trying
 * the player first and a friend next. Text, time and message type stay as they were.
 */
#include "Game/social/data/ChatSenders.h"

#include "Common/bridge/NSDataExchange.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/ownUnion.h"

bool describeIfPlayer(Zan_ChatData& line) {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    if (line.roleID != role->getUID()) return false;
    line.roleName = role->getName();
    line.location = NSDataExchange::getLocationName();
    line.title = role->getTitle();
    line.isMale = role->isMale();
    line.head = role->getHead();
    return true;
}

bool describeIfFriend(Zan_ChatData& line) {
    const Zan_DataFriend* person = Zan_FriendManager::getInstance()->queryFriendDataByRoleID(line.roleID);
    if (!person) return false;
    line.roleName = person->roleName;
    line.location = person->location;
    line.title = person->title;
    line.isMale = person->isMale;
    line.head = person->head;
    return true;
}

bool describeIfFriend(Zan_ChatList& contact) {
    const Zan_DataFriend* person = Zan_FriendManager::getInstance()->queryFriendDataByRoleID(contact.roleID);
    if (!person) return false;
    contact.level = person->level;
    contact.fightPower = person->fightPower;
    contact.logoutTime = person->logoutTime;
    // The cast selects the overload for a plain line. Without it this function would call itself
    // without end.
    return describeIfFriend(static_cast<Zan_ChatData&>(contact));
}

bool describeIfUnionMember(Zan_ChatData& line) {
    const Vey_FamilyMember* member = ownUnionMember(line.roleID);
    if (!member) return false;
    line.roleName = member->roleName;
    // No location is taken from a union member, so an earlier one is cleared instead of staying
    // beside the new name.
    line.location.clear();
    line.title = member->title;
    line.isMale = member->isMale;
    line.head = member->headID;
    return true;
}
