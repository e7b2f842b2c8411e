#include "SinaWeibo/Zan_WeChatManager.h"

#include "Common/GameHooks.h"
#include "Common/bridge/JavaBridge.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/view/Zan_LayerWebChatInvite.h"
#include "Game/ui/Zan_Message.h"
#include "SinaWeibo/ShareMessages.h"
#include "engine/nodes/RenderTarget.h"
#include "engine/platform/Files.h"

void Zan_WeChatManager::sendTextAndImage(std::string_view inviteCode, WeChatScene scene) {
    const PlayerFacts player = hooks::playerFacts();
    const auto card = make<Zan_LayerWebChatInvite>();
    card->setInviteCode(inviteCode);
    card->setTextDetail(format("我在[%d区%s ]等你！", player.serverId, player.serverName));

    const auto picture = make<engine::RenderTarget>();
    picture->render({0, 0, 0, 255}, {card});
    const std::string path = engine::files().getWritableFolder() + "webchat.png";
    sharingTo_ = scene;
    if (picture->savePng(path)) callJava(java::weChatManager, "sendText", static_cast<int>(scene), path);
}

void Zan_WeChatManager::onSendSuccess() {
    if (std::exchange(sharingTo_, std::nullopt) == WeChatScene::timeline) send(WeChatTimelineShared{});
    Zan_Message::showMessage("分享成功");
    Zan_RoleData::getInstance()->setLastWeiXinShareSec(serverTime());
}
