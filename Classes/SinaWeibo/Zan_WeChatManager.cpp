/*
 * Turns an invitation card into a picture file and passes its path to the Java side, spread over
 * several frames. sendTextAndImage paints the card and starts a timer; while picture_ is set the
 * timer runs readBack, which empties it and starts the encoding on another thread, and from then
 * on handOver polls that future. The destination stays in sharingTo_ until onSendSuccess takes it.
 */
#include "SinaWeibo/Zan_WeChatManager.h"

#include "Common/GameHooks.h"
#include "Common/bridge/JavaBridge.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/view/Zan_LayerWebChatInvite.h"
#include "Game/ui/Zan_Message.h"
#include "SinaWeibo/ShareMessages.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scheduler.h"

namespace {

std::string picturePath() {
    return engine::files().getWritableFolder() + "webchat.png";
}

}  // namespace

void Zan_WeChatManager::sendTextAndImage(std::string_view inviteCode, WeChatScene scene) {
    const PlayerFacts player = hooks::playerFacts();
    const auto card = make<Zan_LayerWebChatInvite>();
    card->setInviteCode(inviteCode);
    card->setTextDetail(format("我在[%d区%s ]等你！", player.serverId, player.serverName));

    picture_ = make<engine::RenderTarget>();
    picture_->render({0, 0, 0, 255}, {card});
    paintedInTick_ = engine::scheduler().currentTick();
    sharingTo_ = scene;
    timers_.everyFrame("share", [this] { picture_ ? readBack() : handOver(); });
}

void Zan_WeChatManager::readBack() {
    // The tick after the one that painted may still belong to the frame that opened the card.
    constexpr uint64_t ticksToWait = 2;
    // A card painted in tick 10 is read back in tick 12 at the earliest.
    if (engine::scheduler().currentTick() < paintedInTick_ + ticksToWait) return;
    engine::Image image = std::exchange(picture_, nullptr)->toImage();
    if (image.pixels.empty()) return timers_.cancel("share");
    // Assigning over a future from std::async waits for its task, so two encodings never write the
    // file at once. The worker owns the pixels and the path and touches no member.
    saving_ = std::async(std::launch::async,
                         [image = std::move(image), path = picturePath()] { return image.savePng(path); });
}

void Zan_WeChatManager::handOver() {
    if (!saving_.valid()) return timers_.cancel("share");
    // A wait of zero seconds only asks, so the frame is not held up.
    if (saving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    timers_.cancel("share");
    if (saving_.get() && sharingTo_)
        callJava(java::weChatManager, "sendText", static_cast<int>(*sharingTo_), picturePath());
}

void Zan_WeChatManager::onSendSuccess() {
    // Taking the destination out means that a repeated success does not count as a second timeline
    // share.
    if (std::exchange(sharingTo_, std::nullopt) == WeChatScene::timeline) send(WeChatTimelineShared{});
    Zan_Message::showMessage("分享成功");
    Zan_RoleData::getInstance()->setLastWeiXinShareSec(serverTime());
}
