// The server's public notices, which the login notice shows.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/NoticeMessages.h"
#include "Game/player/data/Zan_DataManager.h"

// Notices accumulate by id over the replies, whereas the top notice is replaced by each reply, and
// becomes empty when the reply has none.
class Zan_PublicNoticeData : public Singleton<Zan_PublicNoticeData>,
                             public Zan_DataManager,
                             private MessageListener {
public:
    Zan_PublicNoticeData();

    void cs_message_notice();

    const std::string& getTopNotice() const { return topNotice_; }
    /// Empty for an id that is not stored.
    std::string getNotice(uint32_t id) const;
    // The text is looked up at each call, so it is empty while no notice with that id is stored.
    std::string getContentNotice() const { return getNotice(contentNoticeId_); }
    // Relies on the map's ascending order; 0 stands for an empty store.
    uint32_t getMaxNoticeId() const { return notices_.empty() ? 0 : notices_.rbegin()->first; }

private:
    void sc_message_notice(const MessageNoticeReply& reply);

    std::map<uint32_t, std::string> notices_;
    uint32_t contentNoticeId_ = 0;
    std::string topNotice_;
};
