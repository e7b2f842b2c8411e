/*
 * Fills the public channels, the mute list and the unread counts from what the server sends, and
 * sends the player's talk and mutes. The constructor ties the sc_ handlers to their messages, and
 * the cs_ methods send the requests. A pushed line is stored, then tested against the mute list,
 * and only then counted and marked. Recent talk takes another path: it is trimmed and filed
 * without being counted, and the voice notices are merged after it.
 */
#include "Game/social/data/Zan_ChatDataManager.h"

#include <map>

#include "Common/Lookup.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/ChatSenders.h"
#include "Game/social/data/TalkLines.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"

namespace {

/// The server has no say in the other channels.
bool isPublic(ChatChannel channel) {
    return channel == ChatChannel::world || channel == ChatChannel::guild;
}

}  // namespace

Zan_ChatDataManager::Zan_ChatDataManager() {
    listen(&Zan_ChatDataManager::sc_talk_world);
    listen(&Zan_ChatDataManager::sc_talk_world_message);
    listen(&Zan_ChatDataManager::sc_get_gag_list);
    listen(&Zan_ChatDataManager::sc_talk_recent_list);
    listen(&Zan_ChatDataManager::sc_talk_send_whisper);
    listen(&Zan_ChatDataManager::sc_talk_get_whisper);
    listen(&Zan_ChatDataManager::sc_talk_whisper_notice);
    loadVoiceNotices();
}

void Zan_ChatDataManager::onLoadingScene() {
    cs_get_gag_list();
    cs_talk_recent_list(ChatChannel::world);
    cs_talk_recent_list(ChatChannel::guild);
}

void Zan_ChatDataManager::changeUnion(bool joined) {
    union_.clear();
    unionMessageCount_ = 0;
    if (joined) cs_talk_recent_list(ChatChannel::guild);
}

const ChatLines* Zan_ChatDataManager::getChatListByType(ChatChannel channel) const {
    switch (channel) {
        case ChatChannel::world: return &world_;
        case ChatChannel::guild: return &union_;
        case ChatChannel::conversation: return &conversation_;
        default: return nullptr;
    }
}

void Zan_ChatDataManager::insertMessage(ChatChannel channel, Zan_ChatData line) {
    // The cast only takes off the const that the getter put on a member of this very object. A
    // channel without a list gives null, and its line is dropped.
    if (auto* lines = const_cast<ChatLines*>(getChatListByType(channel)))
        appendTalkLine(*lines, std::move(line));
}

Zan_ChatData Zan_ChatDataManager::lastSentMessage() const {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    Zan_ChatData line{
        .message = lastSentText_, .time = serverTime(), .roleID = role->getUID(), .vip = role->getVipLevel()};
    describeIfPlayer(line);
    return line;
}

void Zan_ChatDataManager::announceNewMessage() {
    if (!runningSceneHas(Tag::chatWindow)) newMessage_ = true;
}

// The public channels.

void Zan_ChatDataManager::cs_talk_world(ChatChannel channel, std::string text) {
    // Copied before the move below takes the text away; lastSentMessage builds the player's own
    // line from it.
    lastSentText_ = text;
    Zan_Message::showWait();
    send(TalkWorld{channel, std::move(text)});
}

void Zan_ChatDataManager::sc_talk_world(const TalkWorldResult& reply) {
    Zan_Message::removeALLMessage();
    // 1 is success, the one result that restarts the cooldown.
    if (reply.result == 1) return restartCooldown();
    const std::string failure = resultText(talkFailures, reply.result);
    if (failure.empty()) return logInfo("talk error code {}", reply.result);
    Zan_Message::showMessage(failure);
}

// Another player's line, which comes whenever he speaks: a wait box over the screen is for an answer of the
// player's own, and stays.
void Zan_ChatDataManager::sc_talk_world_message(const TalkWorldMessage& push) {
    if (!isPublic(push.channel) || push.line.roleName == Zan_RoleData::getInstance()->getName()) return;
    insertMessage(push.channel, push.line);
    // The line is stored by now, so the list can hold lines of muted senders: they are only kept
    // out of the count and the mark.
    if (isFiltMessage(push.line.roleName, push.line.time)) return;
    ++(push.channel == ChatChannel::world ? worldMessageCount_ : unionMessageCount_);
    announceNewMessage();
}

void Zan_ChatDataManager::sc_talk_recent_list(Partial<TalkRecentListReply>&& reply) {
    // Of a long list, the records that would make room for later ones of their channel at once are
    // passed over: a channel keeps its last lines only.
    std::map<ChatChannel, size_t> room;
    std::vector<bool> kept(reply.records.size());
    for (size_t index = reply.records.size(); index-- > 0;) {
        const ChatChannel channel = reply.records[index].channel;
        if (!isPublic(channel)) continue;
        const auto [place, added] = room.try_emplace(channel);
        // The room is set once for each channel, so a busy one takes none from the other. With an
        // empty list and talkLineLimit + 5 records of a channel, its first 5 are passed over.
        // isPublic has let through only channels that have a list, so the pointer is not null.
        if (added) place->second = std::max(getChatListByType(channel)->size(), talkLineLimit);
        if (place->second == 0) continue;
        --place->second;
        kept[index] = true;
    }
    // Chosen from the end but filed from the start, which keeps the lines in the order of the
    // reply.
    for (size_t index = 0; index < reply.records.size(); ++index) {
        if (kept[index]) insertMessage(reply.records[index].channel, std::move(reply.records[index].line));
    }
    loadVoiceNotices();
    mergeVoiceNotices();
}

// The mute list.

bool Zan_ChatDataManager::isCheckIsInGAG(std::string_view roleName) const {
    // One entry of that name that is muted now is enough, wherever it stands in the list.
    return std::ranges::any_of(
        gags_, [&](const Vey_ChatGagData& gag) { return gag.roleName == roleName && gag.isMutedNow(); });
}

bool Zan_ChatDataManager::isFiltMessage(std::string_view roleName, uint64_t time) const {
    const Vey_ChatGagData* gag = findBy(gags_, &Vey_ChatGagData::roleName, roleName);
    return gag && gag->wasMutedAt(static_cast<uint32_t>(time));
}

void Zan_ChatDataManager::cs_gag_one(const std::string& roleName) {
    send(TalkGagOne{roleName});
    Vey_ChatGagData* gag = findBy(gags_, &Vey_ChatGagData::roleName, roleName);
    if (!gag) gag = &gags_.emplace_back(roleName);
    // Unmuting makes the same call: the entry is given only the moment, not which of the two it
    // was.
    gag->addTime(serverTime());
}

void Zan_ChatDataManager::cs_ungag_one(const std::string& roleName) {
    send(TalkUngagOne{roleName});
    if (Vey_ChatGagData* gag = findBy(gags_, &Vey_ChatGagData::roleName, roleName))
        gag->addTime(serverTime());
}

// onLoadingScene asks for this list too, so boxes that stand outside the main scene are left
// alone.
void Zan_ChatDataManager::sc_get_gag_list(const TalkGetGagListReply& reply) {
    if (runningSceneHas(Tag::mainScene)) Zan_Message::removeALLMessage();
    gags_.insert(gags_.end(), reply.value.begin(), reply.value.end());
}
