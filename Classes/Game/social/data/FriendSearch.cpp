/*
 * Filters people by a plain, case-sensitive substring match on their role name; an empty search
 * text finds nobody rather than everybody.
 */
#include "Game/social/data/FriendSearch.h"

bool nameContains(std::string_view name, std::string_view text) {
    return !name.empty() && !text.empty() && name.find(text) != std::string_view::npos;
}

std::vector<Zan_DataFriend> friendsNamed(const std::vector<Zan_DataFriend>& people, std::string_view text) {
    std::vector<Zan_DataFriend> found;
    for (const Zan_DataFriend& person : people) {
        if (nameContains(person.roleName, text)) found.push_back(person);
    }
    return found;
}
