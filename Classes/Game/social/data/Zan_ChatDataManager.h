// The whole model of chat: the two public channels, the private conversations, the mute list and the
// unread counters. The chat window adds the player's own copy of what the server has accepted.
#pragma once

#include <span>

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/social/data/ChatFiles.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/data/TalkCooldown.h"

class Zan_ChatDataManager : public Singleton<Zan_ChatDataManager>,
                            public TalkCooldown,
                            private MessageListener {
public:
    /// Announces a voice message, with the number of its channel: "3" or "6".
    static constexpr std::string_view voiceNotification = "RECIEVE_SOUND_NOTICE";
    /// Whispers keep so many contacts, the most recent, with their conversations: far more than the most
    /// friends a player may have, and few enough that the files are written at once on every whisper,
    /// where a reply may name thousands of senders.
    static constexpr size_t mostWhisperContacts = 200;

    Zan_ChatDataManager();

    // Messages.

    /// The oldest first; null for a channel without messages. The contacts have `getContacts`.
    const ChatLines* getChatListByType(ChatChannel channel) const;
    const ChatLines& getTalkWorldArray() const { return world_; }
    void insertMessage(ChatChannel channel, Zan_ChatData line);
    void clearUnionMessages() { union_.clear(); }
    /// The player has left his union, or come into another: its lines and their unread count go, and the
    /// recent talk of the one he has come into is asked for.
    void changeUnion(bool joined);
    /// What the player last said or whispered, as a message of this moment.
    Zan_ChatData lastSentMessage() const;

    /// The mark on every chat button.
    bool hasNewMessage() const { return newMessage_; }
    void setNewMessage(bool waiting) { newMessage_ = waiting; }
    int getWorldMessageCount() const { return worldMessageCount_; }
    void setWorldMessageCount(int count) { worldMessageCount_ = count; }
    int getUnionMessageCount() const { return unionMessageCount_; }
    void setUnionMessageCount(int count) { unionMessageCount_ = count; }
    /// The channel that the chat window showed before its last change of tab.
    ChatChannel getLastChatType() const { return lastChatType_; }
    void setLastChatType(ChatChannel channel) { lastChatType_ = channel; }

    // The mute list.

    const std::vector<Vey_ChatGagData>& getGagArray() const { return gags_; }
    bool isCheckIsInGAG(std::string_view roleName) const;
    /// Whether a message is hidden, because its sender was muted at the time.
    bool isFiltMessage(std::string_view roleName, uint64_t time) const;

    // Private chat.

    /// The contact of the open conversation; 0 for none.
    uint32_t getChatroleid() const { return chatRoleID_; }
    void setChatroleid(uint32_t roleID) { chatRoleID_ = roleID; }
    /// Whether the chat window is to open that conversation when it next redraws.
    bool getisInSiLiao() const { return isInSiLiao_; }
    void setisInSiLiao(bool open) { isInSiLiao_ = open; }
    /// Whether a whisper was sent or received since a contact's drawer was last opened.
    bool getisRealChat() const { return realChat_; }
    void setisRealChat(bool chatted) { realChat_ = chatted; }
    /// The whispers that came last, which may be from several senders, or the one just sent.
    const ChatLines& getWhisperBatch() const { return whisperBatch_; }
    /// Makes the player's own whisper the batch, and adds it to the history of the open conversation.
    void keepOwnWhisper(Zan_ChatData line);

    /// Loads the history with a contact into the conversation channel.
    void GetChatlist(uint32_t roleID);
    void SaveChatlist(const ChatLines& batch, uint32_t roleID);
    void delete_chat_list(uint32_t roleID);

    const std::vector<Zan_ChatList>& getContacts() const { return contacts_; }
    /// Loads the contacts, those online first. Who is no longer a friend is dropped with their history.
    void get_chater_list();
    /// Makes these the contacts, in the file too.
    void save_chater_list(std::vector<Zan_ChatList> contacts);

    // The feed for voice messages.

    /// Takes five texts: the channel, the message, the role id, one that is not used, and the time.
    void onRecieve(std::span<const std::string> values);
    void onRecieveMsg(ChatChannel channel, std::string text, uint32_t roleID, uint64_t time);

    // Requests.

    void onLoadingScene();
    void cs_talk_world(ChatChannel channel, std::string text);
    void cs_talk_send_whisper(uint32_t roleID, std::string text);
    void cs_talk_recent_list(ChatChannel channel) { send(TalkRecentList{channel}); }
    void cs_talk_get_whisper() { send(TalkGetWhisper{}); }
    void cs_get_gag_list() { send(TalkGetGagList{}); }
    // These two change the mute list at once.
    void cs_gag_one(const std::string& roleName);
    void cs_ungag_one(const std::string& roleName);

private:
    void sc_talk_world(const TalkWorldResult& reply);
    void sc_talk_world_message(const TalkWorldMessage& push);
    void sc_talk_recent_list(Partial<TalkRecentListReply>&& reply);
    void sc_get_gag_list(const TalkGetGagListReply& reply);
    void sc_talk_send_whisper(const TalkSendWhisperResult& reply);
    void sc_talk_get_whisper(TalkGetWhisperReply&& reply);
    void sc_talk_whisper_notice(const TalkWhisperNotice&);

    static ChatFiles files();
    /// Raises the mark, unless the player is looking at the chat.
    void announceNewMessage();
    /// Adds the batch to its senders' histories, and moves those to the front of the contacts.
    void fileWhisperBatch();

    void loadVoiceNotices();
    void mergeVoiceNotices();
    void addUnionVoice(const Zan_ChatData& notice);

    ChatLines world_;
    ChatLines union_;
    ChatLines conversation_;
    ChatLines whisperBatch_;
    ChatLines voiceNotices_;
    std::vector<Zan_ChatList> contacts_;
    std::vector<Vey_ChatGagData> gags_;
    std::string lastSentText_;
    uint32_t chatRoleID_ = 0;
    int worldMessageCount_ = 0;
    int unionMessageCount_ = 0;
    ChatChannel lastChatType_ = ChatChannel::none;
    bool contactsLoaded_ = false;
    bool newMessage_ = false;
    bool isInSiLiao_ = false;
    bool realChat_ = false;
};
