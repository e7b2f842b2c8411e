// Shares the player's invitation card through WeChat.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Singleton.h"

/// Where in WeChat a share goes.
enum class WeChatScene { chat = 0, timeline = 1 };

class Zan_WeChatManager : public Singleton<Zan_WeChatManager> {
public:
    /// Paints the card into "webchat.png" and hands that file to the Java side.
    void sendTextAndImage(std::string_view inviteCode, WeChatScene scene);
    void onSendSuccess();

private:
    std::optional<WeChatScene> sharingTo_;
};
