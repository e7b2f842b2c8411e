// The talk and invitation lines of a party's chat, which the raids' chats write too.
#pragma once

#include <string>
#include <string_view>

/// The talk and invitation texts of "team_richbox.xml", with the names and the line put in as plain text.
std::string invitationText(std::string_view inviter);
std::string talkText(std::string_view speaker, std::string_view line);
