// The two horn channels: their latest messages, and how many of them the player has not seen. The replies
// to sending and unpacking are the horn window's to handle.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/social/data/HornMessages.h"
#include "Game/social/data/TalkCooldown.h"

class Zan_HornDataManager : public Singleton<Zan_HornDataManager>,
                            public TalkCooldown,
                            private MessageListener {
public:
    Zan_HornDataManager();

    /// The game server that the player is on.
    static uint16_t ownServer();
    /// Whether the sender is muted in chat now: none of his horns shows while he is, nor his red papers.
    static bool isFromMuted(const Zan_HornData& horn);

    // What this device remembers for the player's role.

    /// The player has seen the horns of that kind up to this server time.
    static void setRecordTime(HornKind kind, uint32_t time);
    /// Whether the player has tried to unpack the red paper.
    static bool isPaperOpened(HornKind kind, uint32_t paperID);
    static void setPaperOpened(HornKind kind, uint32_t paperID);

    /// The oldest first; null for an unknown kind.
    const std::vector<Zan_HornData>* getChatListByType(HornKind kind) const;
    /// Does not count it as unseen.
    void insertMessage(HornKind kind, Zan_HornData horn);

    int getLittleHornCount() const { return little_.unseen; }
    void setLittleHornCount(int count) { little_.unseen = count; }
    int getBigHornCount() const { return big_.unseen; }
    void setBigHornCount(int count) { big_.unseen = count; }

    void onLoadingScene();
    void cs_strumpt_message(HornKind kind, uint16_t serverId, std::string text, bool withPaper) {
        send(TrumpetMessage{kind, serverId, std::move(text), withPaper});
    }
    void cs_trumpet_recent_list(HornKind kind) { send(TrumpetRecentList{kind}); }
    void cs_trumpet_get_bonus(HornKind kind, uint32_t paperID) { send(TrumpetGetBonus{kind, paperID}); }

private:
    struct Channel {
        std::vector<Zan_HornData> horns;
        int unseen = 0;
    };

    void sc_trumpet_recent_list(TrumpetRecentListReply&& reply);
    /// Drops the marks of the player's red papers of the kind that its list no longer holds.
    void forgetPapersGone(HornKind kind) const;
    void sc_trumpet_new(const TrumpetNew& push);

    Channel* channelOf(HornKind kind);
    /// Inserts it and counts it as unseen.
    void addHornData(const Zan_HornData& horn);

    Channel little_;
    Channel big_;
};
