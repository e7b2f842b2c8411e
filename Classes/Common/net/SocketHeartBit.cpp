#include "Common/net/SocketHeartBit.h"

#include "Common/GameHooks.h"
#include "Common/net/SocketClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr int mostMissedBeats = 30;
constexpr float longestClockStep = 3;
/// A frame asked for at a moment comes just after it, since the clock turns only once the moment has passed.
constexpr float pastTheMoment = 0.002f;
constexpr float reconnectWaitSeconds = 30;
constexpr int64_t longestAbsenceSeconds = 300;
constexpr int missedBeatsAfterAbsence = 4;

std::string_view textOf(AccountKick::Reason reason) {
    switch (reason) {
        case AccountKick::Reason::loggedInElsewhere: return "帐号异地登录强制下线";
        case AccountKick::Reason::banned: return "帐号被封禁强制下线";
        default: return "帐号强制下线，未知原因";
    }
}

}  // namespace

SocketHeartBit::SocketHeartBit(SocketClient& client) : client_(client) {
    // Unscaled: a sped-up battle must not speed up the server's clock. It asks for the frames it needs, so
    // a host that sleeps between frames still beats, and turns the clock at each of its seconds.
    engine::watch(timers_, "tick", [this] { Tick(engine::director().getFrameSeconds()); });
}

void SocketHeartBit::Tick(float seconds) {
    advanceClock(seconds);
    sinceBeat_ += seconds;
    if (sinceBeat_ > beatSeconds && client_.isConnected()) {
        sinceBeat_ = 0;
        cs_account_heart();
    }
    if (client_.isConnected()) engine::askForFrame(beatSeconds - sinceBeat_ + pastTheMoment);
    if (reconnectPending_) return;
    if (client_.getCanAutoConnect() > AutoConnect::never && !client_.isConnected()) lost_ = true;
    if (lost_ && lostBox_.expired()) showLostBox();
}

void SocketHeartBit::advanceClock(float seconds) {
    clockFraction_ += seconds;
    if (clockFraction_ > 1) {
        float whole = 0;
        clockFraction_ = std::modf(std::min(clockFraction_, longestClockStep), &whole);
        serverTime_ += static_cast<uint32_t>(whole);
        // What reads the clock in every frame sees the new second in the next, though it ran before this.
        engine::askForFrame();
    }
    engine::askForFrame(1 - clockFraction_ + pastTheMoment);
}

void SocketHeartBit::cs_account_heart() {
    const bool givesUp = missedBeats_ >= mostMissedBeats;
    if (!givesUp) ++missedBeats_;
    listen(&SocketHeartBit::sc_account_heart);
    if (!std::exchange(listensForKick_, true)) listen(&SocketHeartBit::sc_account_kick);
    send(AccountHeart{});
    if (givesUp) client_.disconnect();
}

void SocketHeartBit::sc_account_heart(const Partial<AccountHeartResult>& reply) {
    stopListening(AccountHeartResult::id);
    missedBeats_ = 0;
    if (reply.serverTime != 0) {
        serverTime_ = reply.serverTime;
        clockFraction_ = 0;
    } else {
        logInfo("server time < 0: {}", reply.serverTime);
    }

    if (!std::exchange(reconnectPending_, false)) return;
    if (client_.getCanAutoConnect() < AutoConnect::toGame) return hooks::returnToLoginBackground();
    hooks::showReconnectScene();
}

void SocketHeartBit::sc_account_kick(const Partial<AccountKick>& kick) {
    hooks::showToast(textOf(kick.reason));
}

// The box holds the token. If a toast or a scene change takes the box away, the next tick brings it back.
void SocketHeartBit::showLostBox() {
    const auto token = std::make_shared<char>();
    lostBox_ = token;
    hooks::showBox({}, "服务器断开,请重新连接", "确定",
                   guarded(this, [this, token] { onReconnectClicked(); }));
}

void SocketHeartBit::onReconnectClicked() {
    hooks::showWait(reconnectWaitSeconds);
    cs_autoconnect();
}

void SocketHeartBit::cs_autoconnect() {
    client_.dropEndedConnection();
    lost_ = false;
    lostBox_.reset();
    reconnectPending_ = true;
    client_.clearResponseObjects();
    listensForKick_ = false;
    cs_account_heart();
}

void SocketHeartBit::onForeground(int64_t secondsAway) {
    if (secondsAway <= longestAbsenceSeconds || client_.getCanAutoConnect() < AutoConnect::toGame) return;
    missedBeats_ = missedBeatsAfterAbsence;
    cs_autoconnect();
}

void SocketHeartBit::onConnectionEnded() {
    reconnectPending_ = false;
    // Or the next connection would be given up with its first beat.
    missedBeats_ = 0;
}
