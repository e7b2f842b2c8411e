// The three files in which a role's private chat stays on this device. They hold role ids, never names or
// looks. A missing or corrupt file reads as empty; a write that fails leaves the file as it was.
#pragma once

#include "Game/social/data/Zan_ChatData.h"

struct ChatConversation {
    uint32_t contactID = 0;
    /// The oldest first.
    ChatLines lines;
};

class ChatFiles {
public:
    explicit ChatFiles(uint32_t ownRoleID) : ownRoleID_(ownRoleID) {}

    std::vector<ChatConversation> readHistory() const;
    void writeHistory(const std::vector<ChatConversation>& history) const;

    std::vector<Zan_ChatList> readContacts() const;
    void writeContacts(const std::vector<Zan_ChatList>& contacts) const;

    ChatLines readVoiceNotices() const;
    void writeVoiceNotices(const ChatLines& notices) const;

private:
    std::string pathOf(std::string_view name) const;

    uint32_t ownRoleID_;
};
