/*
 * Feeds pushed horns into two queues, one for big and one for little horns, and puts the front
 * entry of a queue on the running scene as a notice. The entry stays in its queue while it is
 * shown; when the notice ends, onNoticeOver takes it out and brings up the next. The scene tag of
 * each kind tells whether its place is taken.
 */
#include "Game/social/view/horn/Zan_LayerHornNoticeBorad.h"

#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/social/view/horn/Zan_NodeHornNotice.h"
#include "Game/ui/RunningScene.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

/// Over everything but the boxes.
constexpr int noticeZOrder = 22;

bool noticesOff(HornKind kind) {
    return engine::settings().getBool(kind == HornKind::big ? SettingKey::bigHornOff
                                                            : SettingKey::smallHornOff);
}

}  // namespace

int noticeTagOf(HornKind kind) {
    return kind == HornKind::big ? Tag::bigHornNotice : Tag::littleHornNotice;
}

Zan_LayerHornNoticeBorad::Zan_LayerHornNoticeBorad() {
    listen<TrumpetNew>([this](const TrumpetNew& push) {
        // The player's own plain horn is not announced to him, but his own red paper is. Role ID
        // and server must both match.
        const bool own = push.paperID == 0 && push.roleID == Zan_RoleData::getInstance()->getUID() &&
                         push.serverId == Zan_HornDataManager::ownServer();
        if (own || noticesOff(push.type) || Zan_HornDataManager::isFromMuted(push)) return;
        queue(push);
    });
}

Zan_LayerHornNoticeBorad* Zan_LayerHornNoticeBorad::running() {
    const Scene* scene = engine::runningScene();
    return scene ? scene->getChildByTag<Zan_LayerHornNoticeBorad>(Tag::hornBoard) : nullptr;
}

std::deque<Zan_HornData>* Zan_LayerHornNoticeBorad::queueOf(HornKind kind) {
    return kind == HornKind::big ? &bigNotices : kind == HornKind::little ? &smallNotices : nullptr;
}

void Zan_LayerHornNoticeBorad::queue(const Zan_HornData& horn) {
    std::deque<Zan_HornData>* notices = queueOf(horn.type);
    if (!notices) return;
    notices->push_back(horn);
    showHead(horn.type);
}

void Zan_LayerHornNoticeBorad::clearQueue(HornKind kind) {
    std::deque<Zan_HornData>* notices = queueOf(kind);
    if (!notices) return;
    // With A on screen and B waiting, clearing leaves nothing queued. If C then comes, A's end
    // must not pop C, which is what the mark in shownOutsideQueue_ prevents.
    notices->clear();
    // The notice on screen stays, and is no longer the head of its queue.
    const Scene* scene = engine::runningScene();
    if (scene && scene->getChildByTag(noticeTagOf(kind))) shownOutsideQueue_.insert(kind);
}

void Zan_LayerHornNoticeBorad::showHead(HornKind kind) {
    Scene* scene = engine::runningScene();
    const std::deque<Zan_HornData>* notices = queueOf(kind);
    // Away from the main scene the horns just pile up until onEnter asks again.
    if (!scene || !notices || notices->empty() || !scene->getChildByTag(Tag::mainScene)) return;
    if (scene->getChildByTag(noticeTagOf(kind))) return;
    scene->addChild(make<Zan_NodeHornNotice>(notices->front()), noticeZOrder, noticeTagOf(kind));
}

void Zan_LayerHornNoticeBorad::onEnter() {
    Zan_LayerWindow::onEnter();
    showHead(HornKind::big);
    showHead(HornKind::little);
}

void Zan_LayerHornNoticeBorad::onNoticeOver(const Zan_HornData& horn) {
    std::deque<Zan_HornData>* notices = queueOf(horn.type);
    if (!notices) return;
    // A notice whose queue was emptied meanwhile takes no entry with it: the head is a horn that
    // came since, and it is next.
    if (!shownOutsideQueue_.erase(horn.type) && !notices->empty()) notices->pop_front();
    if (!noticesOff(horn.type)) showHead(horn.type);
}
