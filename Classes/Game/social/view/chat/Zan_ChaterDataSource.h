// The rows of the chat's private tab: the contacts, most recent first, and then, under a heading, every
// player muted now, who can be unmuted there. In a conversation only its contact shows, above the lines.
#pragma once

#include "Game/social/data/Zan_ChatData.h"
#include "Game/ui/view/RowList.h"

class Zan_ChaterDataSource {
public:
    /// Of the contact open in the conversation, or of every contact and muted player.
    explicit Zan_ChaterDataSource(bool openContactOnly = false);

    void updateData();
    size_t rowCount() const;
    Ref<Node> rowAt(size_t index) const;

    const std::vector<Zan_ChatList>& getContacts() const { return contacts_; }
    const std::vector<std::string>& getMuted() const { return muted_; }

    /// Fills the list with fresh rows.
    static void show(RowList& list, Node* holder, Size rowSize, bool openContactOnly);

private:
    bool openContactOnly_;
    std::vector<Zan_ChatList> contacts_;
    std::vector<std::string> muted_;
};
