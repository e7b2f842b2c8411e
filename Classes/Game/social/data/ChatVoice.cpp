// Voice messages. They come from a feed of their own, so the server's recent lists lack them.
#include "Common/xml/Zan_XmlNode.h"
#include "Game/social/data/ChatSenders.h"
#include "Game/social/data/TalkLines.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "engine/core/Notifications.h"

namespace {

// The channel travels as its number in text form.
void postVoiceNotice(ChatChannel channel) {
    engine::notify(Zan_ChatDataManager::voiceNotification, std::to_string(static_cast<int>(channel)));
}

}  // namespace

void Zan_ChatDataManager::loadVoiceNotices() {
    voiceNotices_.clear();
    for (Zan_ChatData& notice : files().readVoiceNotices()) {
        // The file holds only role ids, so names are looked up again on each load. A notice whose
        // sender is found in neither source is still kept.
        if (!describeIfPlayer(notice)) describeIfUnionMember(notice);
        appendTalkLine(voiceNotices_, std::move(notice), loadedTalkLineLimit);
    }
}

void Zan_ChatDataManager::mergeVoiceNotices() {
    // Every recent list brings a merge, so those of the one before go first.
    std::erase_if(union_, [](const Zan_ChatData& line) { return line.msgType == ChatMessageType::voice; });
    // The search resumes behind the last insertion, which relies on both lists running from oldest
    // to newest. With lines at 10, 20 and 30, notices at 20 and 25 give 10, 20, 20, 25, 30: a
    // notice follows a line of the same time. The place is taken from insert, as the old iterator
    // may no longer be valid.
    auto place = union_.begin();
    for (const Zan_ChatData& notice : voiceNotices_) {
        place = std::find_if(place, union_.end(),
                             [&](const Zan_ChatData& line) { return line.time > notice.time; });
        place = std::next(union_.insert(place, notice));
    }
    if (union_.size() > talkLineLimit) union_.erase(union_.begin(), union_.end() - talkLineLimit);
}

void Zan_ChatDataManager::onRecieve(std::span<const std::string> values) {
    enum { channel, text, roleID, unused, time, valueCount };
    // The enumerators are positions in the list, so fewer than five values are dropped before any
    // is read.
    if (values.size() < valueCount) return;
    onRecieveMsg(parseValue<ChatChannel>(values[channel]), values[text], parseValue<uint32_t>(values[roleID]),
                 parseValue<uint64_t>(values[time]));
}

void Zan_ChatDataManager::onRecieveMsg(ChatChannel channel, std::string text, uint32_t roleID,
                                       uint64_t time) {
    Zan_ChatData notice{
        .message = std::move(text), .time = time, .roleID = roleID, .msgType = ChatMessageType::voice};
    const bool fromMember = describeIfUnionMember(notice);
    // The filter affects the announcement alone; a filtered member's notice is still filed below.
    if (fromMember && !isFiltMessage(notice.roleName, time)) announceNewMessage();

    if (channel == ChatChannel::guild) {
        if (fromMember) addUnionVoice(notice);
        return;
    }
    if (describeIfPlayer(notice)) {
        // The notice names only its speaker, so the player's own goes to the conversation in
        // chatRoleID_.
        keepOwnWhisper(std::move(notice));
    } else if (describeIfFriend(notice)) {
        // fileWhisperBatch takes its input from whisperBatch_, so the notice replaces the batch
        // before it.
        whisperBatch_ = {std::move(notice)};
        fileWhisperBatch();
    }
    postVoiceNotice(ChatChannel::conversation);
}

void Zan_ChatDataManager::addUnionVoice(const Zan_ChatData& notice) {
    // When the union list is full, its front line leaves the notices too, or the next merge could
    // bring it back. This has to precede the append, which may change the front.
    if (union_.size() >= talkLineLimit) std::erase(voiceNotices_, union_.front());
    appendTalkLine(union_, notice);
    appendTalkLine(voiceNotices_, notice);
    ++unionMessageCount_;
    files().writeVoiceNotices(voiceNotices_);
    postVoiceNotice(ChatChannel::guild);
}
