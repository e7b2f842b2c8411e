#include "Game/social/data/Zan_HornDataManager.h"

#include <map>
#include <set>

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/social/data/TalkLines.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "engine/platform/Settings.h"

namespace {

/// As the stored keys have it.
int32_t signedRoleID() {
    return static_cast<int32_t>(Zan_RoleData::getInstance()->getUID());
}

std::string recordTimeKey(HornKind kind) {
    return format(kind == HornKind::big ? "%dHORN_BIG_RECORD_TIME" : "%dHORN_SMALL_RECORD_TIME",
                  signedRoleID());
}

std::string paperOpenedKeys() {
    return format("isPaperOpenedUid%dPaper", signedRoleID());
}

std::string paperOpenedKey(HornKind kind, uint32_t paperID) {
    return format("%s%dType%d", paperOpenedKeys(), static_cast<int32_t>(paperID), kind);
}

}  // namespace

Zan_HornDataManager::Zan_HornDataManager() {
    listen(&Zan_HornDataManager::sc_trumpet_recent_list);
    listen(&Zan_HornDataManager::sc_trumpet_new);
}

uint16_t Zan_HornDataManager::ownServer() {
    return Zan_ServerList::m_nSelectServerid;
}

void Zan_HornDataManager::setRecordTime(HornKind kind, uint32_t time) {
    engine::settings().setInt(recordTimeKey(kind), static_cast<int>(time));
}

bool Zan_HornDataManager::isPaperOpened(HornKind kind, uint32_t paperID) {
    return engine::settings().getBool(paperOpenedKey(kind, paperID));
}

void Zan_HornDataManager::setPaperOpened(HornKind kind, uint32_t paperID) {
    engine::settings().setBool(paperOpenedKey(kind, paperID), true);
}

Zan_HornDataManager::Channel* Zan_HornDataManager::channelOf(HornKind kind) {
    return kind == HornKind::little ? &little_ : kind == HornKind::big ? &big_ : nullptr;
}

const std::vector<Zan_HornData>* Zan_HornDataManager::getChatListByType(HornKind kind) const {
    return kind == HornKind::little ? &little_.horns : kind == HornKind::big ? &big_.horns : nullptr;
}

void Zan_HornDataManager::insertMessage(HornKind kind, Zan_HornData horn) {
    if (Channel* channel = channelOf(kind)) appendTalkLine(channel->horns, std::move(horn));
}

void Zan_HornDataManager::addHornData(const Zan_HornData& horn) {
    insertMessage(horn.type, horn);
    if (Channel* channel = channelOf(horn.type)) ++channel->unseen;
}

void Zan_HornDataManager::onLoadingScene() {
    cs_trumpet_recent_list(HornKind::little);
    cs_trumpet_recent_list(HornKind::big);
}

// A reply may hold thousands of horns, of which a channel keeps the last few: each is counted as it comes,
// but only those that stay are filed, where each was copied in and then moved along the full list.
void Zan_HornDataManager::sc_trumpet_recent_list(TrumpetRecentListReply&& reply) {
    if (Channel* channel = channelOf(reply.kind)) channel->unseen = 0;
    const auto seenUntil = static_cast<uint64_t>(engine::settings().getInt(recordTimeKey(reply.kind)));
    std::map<const Channel*, size_t> toKeep;
    std::vector<bool> kept(reply.horns.size());
    for (size_t at = reply.horns.size(); at-- > 0;) {
        const Channel* channel = channelOf(reply.horns[at].type);
        if (channel && toKeep[channel]++ < talkLineLimit) kept[at] = true;
    }
    for (size_t at = 0; at < reply.horns.size(); ++at) {
        Zan_HornData& horn = reply.horns[at];
        Channel* channel = channelOf(horn.type);
        if (!channel) continue;
        // Nothing is news to a player who has never looked.
        if (horn.type != reply.kind || (seenUntil != 0 && horn.time > seenUntil)) ++channel->unseen;
        if (kept[at]) appendTalkLine(channel->horns, std::move(horn));
    }
    forgetPapersGone(reply.kind);
}

// A paper can be opened only from the lists, which a login fills from this reply alone: a mark for any
// other would stay in the settings for good, one for every red paper that the player ever opened.
void Zan_HornDataManager::forgetPapersGone(HornKind kind) const {
    const std::vector<Zan_HornData>* horns = getChatListByType(kind);
    if (!horns) return;
    std::set<std::string, std::less<>> live;
    for (const Zan_HornData& horn : *horns) {
        if (horn.paperID != 0) live.insert(paperOpenedKey(kind, horn.paperID));
    }
    const std::string ofKind = format("Type%d", kind);
    for (const std::string& key : engine::settings().keysStartingWith(paperOpenedKeys())) {
        if (key.ends_with(ofKind) && !live.contains(key)) engine::settings().remove(key);
    }
}

void Zan_HornDataManager::sc_trumpet_new(const TrumpetNew& push) {
    // The horn window has added the player's own plain horn when it was accepted.
    const bool own = push.roleID == Zan_RoleData::getInstance()->getUID() && push.serverId == ownServer();
    if (own && push.paperID == 0) return;
    if (isFromMuted(push)) return insertMessage(push.type, push);
    addHornData(push);
}

bool Zan_HornDataManager::isFromMuted(const Zan_HornData& horn) {
    return Zan_ChatDataManager::getInstance()->isCheckIsInGAG(horn.roleName);
}
