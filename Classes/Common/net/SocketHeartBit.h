// Keeps the connection alive and notices its loss, keeps the server's clock, shows the forced logout
// and drives the reconnect. The socket client owns it.
#pragma once

#include <algorithm>

#include "Common/net/AccountMessages.h"
#include "Common/net/Messaging.h"
#include "engine/core/Object.h"
#include "engine/scene/Timers.h"

class SocketClient;

class SocketHeartBit : public engine::Tracked, public MessageListener {
public:
    explicit SocketHeartBit(SocketClient& client);

    void Tick(float seconds);
    void cs_account_heart();
    /// Ends every registration and beats, which connects if need be. The reply changes the scene.
    void cs_autoconnect();
    /// Reconnects when a player who was in the game has been away for over five minutes.
    void onForeground(int64_t secondsAway);
    void onConnectionEnded();

    uint32_t getServerTime() const { return serverTime_; }
    /// The server's clock with the part of its second that has passed: what moves smoothly on it reads this.
    double getServerClock() const { return serverTime_ + static_cast<double>(std::min(clockFraction_, 1.f)); }
    /// The beats sent since the last reply.
    int getHeartBitCount() const { return missedBeats_; }
    void setHeartBitCount(int count) { missedBeats_ = count; }

private:
    static constexpr float beatSeconds = 10;

    void advanceClock(float seconds);
    void showLostBox();
    void onReconnectClicked();
    void sc_account_heart(const Partial<AccountHeartResult>& reply);
    void sc_account_kick(const Partial<AccountKick>& kick);

    SocketClient& client_;
    uint32_t serverTime_ = 0;
    float clockFraction_ = 0;
    // Starts full, so the first beat goes out as soon as the connection stands.
    float sinceBeat_ = beatSeconds;
    int missedBeats_ = 0;
    bool reconnectPending_ = false;
    bool listensForKick_ = false;
    /// Until the player reconnects: a connection that some request opens meanwhile is not logged in.
    bool lost_ = false;
    /// Expires with the lost-connection box.
    std::weak_ptr<void> lostBox_;
    engine::Timers timers_;
};
