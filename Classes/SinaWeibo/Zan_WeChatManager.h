// Shares the player's invitation card through WeChat.
#pragma once

#include <future>
#include <optional>
#include <string_view>

#include "Common/Singleton.h"
#include "engine/nodes/RenderTarget.h"
#include "engine/scene/Timers.h"

/// Where in WeChat a share goes.
enum class WeChatScene { chat = 0, timeline = 1 };

class Zan_WeChatManager : public Singleton<Zan_WeChatManager> {
public:
    /// Paints the card into "webchat.png" and hands that file to the Java side. Reading the picture back and
    /// encoding it take longer than a frame, so the read waits for a later frame than the one that paints,
    /// the encoding runs beside the game, and the file goes to the Java side once it is written. A share
    /// asked for before the last one went takes its place.
    void sendTextAndImage(std::string_view inviteCode, WeChatScene scene);
    void onSendSuccess();
    /// Whether a card is still being painted or written, before it goes to the Java side.
    bool isSharing() const { return timers_.isScheduled("share"); }
    /// Until the card being written is in its file: for hosts whose frames take no time.
    void waitForTheFile() const {
        if (saving_.valid()) saving_.wait();
    }

private:
    void readBack();
    void handOver();

    std::optional<WeChatScene> sharingTo_;
    engine::Ref<engine::RenderTarget> picture_;
    uint64_t paintedInTick_ = 0;
    std::future<bool> saving_;
    engine::Timers timers_;
};
