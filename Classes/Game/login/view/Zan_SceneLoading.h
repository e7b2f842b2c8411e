// Fills the managers with the player's state, and then shows the login notice. It has no picture: the
// window that ends the login adds it as a child, `addChild(make<Zan_SceneLoading>())`.
#pragma once

#include "Game/login/view/GameLogin.h"
#include "engine/scene/Layer.h"

class Zan_SceneLoading : public Layer, private MessageListener {
public:
    static constexpr int repliesNeeded = 26;
    static constexpr float tickSeconds = 0.5f;

    static Ref<Scene> scene();

private:
    void init() override;
    /// After a reconnect the account has to log in again first.
    void initConnect();
    void sc_account_login(const AccountLoginResult& reply);
    void initData();
    void countReplies();
    void tick();

    GameLogin login_;
    /// Arrivals, not distinct ids.
    int replies_ = 0;
};
