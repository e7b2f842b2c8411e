// Private chat, which the server only passes on: conversations and contacts live in the local files.
#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/ChatSenders.h"
#include "Game/social/data/TalkLines.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/data/Zan_FriendManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// A new contact's first batch is kept whole, however long.
void addToHistory(std::vector<ChatConversation>& history, uint32_t contactID, const ChatLines& batch) {
    if (contactID == 0) return;
    ChatConversation* known = findBy(history, &ChatConversation::contactID, contactID);
    if (!known) return history.push_back({contactID, batch});
    for (const Zan_ChatData& line : batch) appendTalkLine(known->lines, line);
}

/// The sender of the batch goes to the front, with its last message as the preview.
void addToContacts(std::vector<Zan_ChatList>& contacts, const ChatLines& batch) {
    const Zan_ChatData& last = batch.back();
    Zan_ChatList contact;
    if (const auto known = std::ranges::find(contacts, last.roleID, &Zan_ChatList::roleID);
        known != contacts.end()) {
        contact = std::move(*known);
        contacts.erase(known);
    } else {
        contact.roleID = last.roleID;
        describeIfFriend(contact);
    }
    contact.message = last.message;
    if (last.msgType == ChatMessageType::voice) contact.msgType = last.msgType;
    contact.messageCount =
        static_cast<int8_t>(std::min<int64_t>(contact.messageCount + std::ssize(batch), INT8_MAX));
    contacts.insert(contacts.begin(), std::move(contact));
}

/// In the order of each sender's last message.
std::vector<ChatLines> splitBySender(const ChatLines& batch) {
    std::map<uint32_t, size_t> places;
    std::vector<ChatLines> split(batch.size());
    for (size_t index = 0; index < batch.size(); ++index) places[batch[index].roleID] = index;
    for (const Zan_ChatData& line : batch) split[places[line.roleID]].push_back(line);
    std::erase(split, ChatLines{});
    return split;
}

}  // namespace

ChatFiles Zan_ChatDataManager::files() {
    return ChatFiles(Zan_RoleData::getInstance()->getUID());
}

void Zan_ChatDataManager::cs_talk_send_whisper(uint32_t roleID, std::string text) {
    lastSentText_ = text;
    Zan_Message::showWait();
    send(TalkSendWhisper{roleID, std::move(text)});
}

void Zan_ChatDataManager::sc_talk_send_whisper(const TalkSendWhisperResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(whisperFailures, reply.result);
    restartCooldown();
    realChat_ = true;
}

void Zan_ChatDataManager::keepOwnWhisper(Zan_ChatData line) {
    whisperBatch_ = {std::move(line)};
    SaveChatlist(whisperBatch_, chatRoleID_);
}

void Zan_ChatDataManager::sc_talk_whisper_notice(const TalkWhisperNotice&) {
    Zan_Message::removeALLMessage();
    cs_talk_get_whisper();
}

void Zan_ChatDataManager::sc_talk_get_whisper(const TalkGetWhisperReply& reply) {
    Zan_Message::removeALLMessage();
    whisperBatch_.clear();
    if (reply.value.empty()) return;

    for (const TalkWhisper& whisper : reply.value) {
        whisperBatch_.push_back({.message = whisper.text, .time = whisper.time, .roleID = whisper.roleID});
        describeIfFriend(whisperBatch_.back());
    }
    realChat_ = true;
    announceNewMessage();
    fileWhisperBatch();
}

void Zan_ChatDataManager::fileWhisperBatch() {
    // Whispers can come before any window has loaded the contacts, which saving would then wipe out.
    if (!contactsLoaded_) get_chater_list();

    std::vector<ChatConversation> history = files().readHistory();
    for (const ChatLines& batch : splitBySender(whisperBatch_)) {
        addToHistory(history, batch.back().roleID, batch);
        addToContacts(contacts_, batch);
    }
    files().writeHistory(history);
    files().writeContacts(contacts_);
}

// The history.

void Zan_ChatDataManager::GetChatlist(uint32_t roleID) {
    if (roleID == 0) return;
    conversation_.clear();
    std::vector<ChatConversation> history = files().readHistory();
    ChatConversation* stored = findBy(history, &ChatConversation::contactID, roleID);
    if (!stored) return;
    for (Zan_ChatData& line : stored->lines) {
        if (!describeIfPlayer(line)) describeIfFriend(line);
        appendTalkLine(conversation_, std::move(line), loadedTalkLineLimit);
    }
}

void Zan_ChatDataManager::SaveChatlist(const ChatLines& batch, uint32_t roleID) {
    if (roleID == 0) return;
    std::vector<ChatConversation> history = files().readHistory();
    addToHistory(history, roleID, batch);
    files().writeHistory(history);
}

void Zan_ChatDataManager::delete_chat_list(uint32_t roleID) {
    if (roleID == 0) return;
    std::vector<ChatConversation> history = files().readHistory();
    const auto isTheirs = [&](const ChatConversation& stored) { return stored.contactID == roleID; };
    if (std::erase_if(history, isTheirs) != 0) files().writeHistory(history);
}

// The contacts.

void Zan_ChatDataManager::get_chater_list() {
    contacts_.clear();
    contactsLoaded_ = true;
    const bool friendsKnown = Zan_FriendManager::getInstance()->hasFriendListArrived();
    for (Zan_ChatList& contact : files().readContacts()) {
        const bool isFriend = describeIfFriend(contact);
        if (!isFriend && friendsKnown) {
            delete_chat_list(contact.roleID);
            continue;
        }
        if (contact.message.empty()) contact.message = getText("30000003");
        const bool online = isFriend && contact.logoutTime == 0;
        contacts_.insert(online ? contacts_.begin() : contacts_.end(), std::move(contact));
    }
}

void Zan_ChatDataManager::save_chater_list(std::vector<Zan_ChatList> contacts) {
    contacts_ = std::move(contacts);
    contactsLoaded_ = true;
    files().writeContacts(contacts_);
}
