// Private chat, which the server only passes on: conversations and contacts live in the local files.
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/ChatSenders.h"
#include "Game/social/data/TalkLines.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// A sender's whispers, or the player's own lines to a contact, which stay where they are.
struct Batch {
    uint32_t contactID = 0;
    std::vector<const Zan_ChatData*> lines;
};

/// Where each one's entry is in the list: the first of several with the same id. A reply may bring
/// thousands of senders, each of whom has to be found.
std::unordered_map<uint32_t, size_t> placesOf(const auto& entries, auto id) {
    std::unordered_map<uint32_t, size_t> places;
    for (size_t index = entries.size(); index-- > 0;) places[std::invoke(id, entries[index])] = index;
    return places;
}

/// A new contact's first batch is kept whole, however long.
void addToHistory(std::vector<ChatConversation>& history, std::span<const Batch> batches) {
    std::unordered_map<uint32_t, size_t> places = placesOf(history, &ChatConversation::contactID);
    for (const Batch& batch : batches) {
        if (batch.contactID == 0) continue;
        const auto [place, added] = places.try_emplace(batch.contactID, history.size());
        if (added) {
            // A new sender's conversation keeps as many lines as any other: kept whole, a batch of thousands
            // made each later line move all of them up.
            ChatLines& lines = history.emplace_back(ChatConversation{batch.contactID, {}}).lines;
            const size_t kept = std::min(batch.lines.size(), talkLineLimit);
            lines.reserve(kept);
            for (auto line = batch.lines.end() - static_cast<ptrdiff_t>(kept); line != batch.lines.end();
                 ++line)
                lines.push_back(**line);
            continue;
        }
        // Of a long batch, the lines that would make room for its later ones at once are passed over.
        ChatLines& stored = history[place->second].lines;
        const size_t kept = std::min(batch.lines.size(), std::max(stored.size(), talkLineLimit));
        for (auto line = batch.lines.end() - static_cast<ptrdiff_t>(kept); line != batch.lines.end(); ++line)
            appendTalkLine(stored, **line);
    }
}

/// The sender of each batch goes to the front in turn, with its last message as the preview: the last
/// batch's sender leads. There is one batch for each sender.
void addToContacts(std::vector<Zan_ChatList>& contacts, std::span<const Batch> batches) {
    const std::unordered_map<uint32_t, size_t> places = placesOf(contacts, &Zan_ChatList::roleID);
    std::vector<bool> moved(contacts.size());
    std::vector<Zan_ChatList> merged;
    for (const Batch& batch : std::views::reverse(batches)) {
        const Zan_ChatData& last = *batch.lines.back();
        Zan_ChatList& contact = merged.emplace_back();
        if (const size_t* known = valueAt(places, last.roleID)) {
            contact = std::move(contacts[*known]);
            moved[*known] = true;
        } else {
            contact.roleID = last.roleID;
            describeIfFriend(contact);
        }
        contact.message = last.message;
        if (last.msgType == ChatMessageType::voice) contact.msgType = last.msgType;
        contact.messageCount =
            static_cast<int8_t>(std::min<int64_t>(contact.messageCount + std::ssize(batch.lines), INT8_MAX));
    }
    for (size_t index = 0; index < contacts.size(); ++index) {
        if (!moved[index]) merged.push_back(std::move(contacts[index]));
    }
    contacts = std::move(merged);
}

/// Those past the most that whispers keep go, with their conversations.
void forgetOldestContacts(std::vector<ChatConversation>& history, std::vector<Zan_ChatList>& contacts) {
    if (contacts.size() <= Zan_ChatDataManager::mostWhisperContacts) return;
    std::unordered_set<uint32_t> gone;
    for (size_t index = Zan_ChatDataManager::mostWhisperContacts; index < contacts.size(); ++index)
        gone.insert(contacts[index].roleID);
    contacts.resize(Zan_ChatDataManager::mostWhisperContacts);
    for (const Zan_ChatList& contact : contacts) gone.erase(contact.roleID);
    std::erase_if(history, [&](const ChatConversation& stored) { return gone.contains(stored.contactID); });
}

/// The latest senders, at most `most` of them, in the order of each one's last message: a reply may name
/// thousands, of whom the older ones would only be forgotten again.
std::vector<Batch> latestSenders(const ChatLines& lines, size_t most) {
    std::unordered_map<uint32_t, size_t> batchOf;
    std::vector<Batch> batches;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        auto found = batchOf.find(line->roleID);
        if (found == batchOf.end()) {
            if (batches.size() == most) continue;
            found = batchOf.emplace(line->roleID, batches.size()).first;
            batches.push_back({line->roleID, {}});
        }
        batches[found->second].lines.push_back(&*line);
    }
    for (Batch& batch : batches) std::ranges::reverse(batch.lines);
    std::ranges::reverse(batches);
    return batches;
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

// Neither the notice nor the whispers asked for with it are awaited under a wait box: they come while the
// player may wait for another answer, whose box they leave.
void Zan_ChatDataManager::sc_talk_whisper_notice(const TalkWhisperNotice&) {
    cs_talk_get_whisper();
}

void Zan_ChatDataManager::sc_talk_get_whisper(TalkGetWhisperReply&& reply) {
    whisperBatch_.clear();
    if (reply.value.empty()) return;

    whisperBatch_.reserve(reply.value.size());
    for (TalkWhisper& whisper : reply.value) {
        whisperBatch_.push_back(
            {.message = std::move(whisper.text), .time = whisper.time, .roleID = whisper.roleID});
        describeIfFriend(whisperBatch_.back());
    }
    realChat_ = true;
    announceNewMessage();
    fileWhisperBatch();
}

void Zan_ChatDataManager::fileWhisperBatch() {
    // Whispers can come before any window has loaded the contacts, which saving would then wipe out.
    if (!contactsLoaded_) get_chater_list();

    // Only the latest senders can stay among the contacts.
    const std::vector<Batch> batches = latestSenders(whisperBatch_, mostWhisperContacts);
    std::vector<ChatConversation> history = files().readHistory();
    addToHistory(history, batches);
    addToContacts(contacts_, batches);
    forgetOldestContacts(history, contacts_);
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
    Batch own{roleID, {}};
    own.lines.reserve(batch.size());
    for (const Zan_ChatData& line : batch) own.lines.push_back(&line);
    addToHistory(history, {&own, 1});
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
