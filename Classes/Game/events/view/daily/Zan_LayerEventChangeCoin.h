// The coin cat: diamonds into coins a few times a day, each purchase multiplied by a roll of the server.
// Where the VIP level allows, one tap makes several purchases.
#pragma once

namespace engine {
class Particles;
}

#include "Game/player/data/RoleMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEventChangeCoin : public Zan_LayerWindow {
public:
    Zan_LayerEventChangeCoin();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onMultiTimesClicked();
    void onChangeClick();
    void showCrit(int factor);
    void celebrate(int64_t coins);
    void sc_single(const RoleBuyEnergyResult& reply);
    void sc_multi(const RoleMultiBuyEnergyResult& reply);

    Member<Node> canBuy_, timeOver_;
    Member<Label> coins_, left_, price_, multiTimes_;
    Member<engine::Particles> particles_;
    Member<Button> change_;
    /// The purchase that keeps the button off until its reply.
    PendingRequest changing_;
    Member<Sprite> times_, digit_;
    Member<MenuItem> multiToggle_;
    std::array<Member<Node>, 5> results_;
    /// The toggle's own looks, taken at the start: normal, selected and disabled.
    Ref<Node> toggleNormal_, toggleSelected_, toggleDisabled_;
    bool multi_ = false;
};

/// One purchase of several, which shows itself for a moment.
class Vey_NodeMultiChangeCoin : public Zan_LayerWindow {
public:
    Vey_NodeMultiChangeCoin(int coins, int16_t crit);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> digit_, times_;
    Member<Label> value_;
};

/// The colour of a critical factor.
Color critColor(int factor);
