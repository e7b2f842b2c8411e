// Batch compose: many random composes of one kind and star at once, from the cheapest materials.
#pragma once

#include "Game/items/data/ComposeMessages.h"
#include "Game/rewards/data/RankedReward.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/CountStepper.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerComposeAllMain : public Zan_LayerWindow {
public:
    Vey_LayerComposeAllMain();

private:
    struct StarChoice {
        ComposeKind kind;
        int star;
        Member<MenuItem> button = {};
        Member<Label> count = {};
    };

    struct KindTab {
        Member<MenuItem> button;
        Member<Node> stars, counts;
    };

    struct StepButton {
        Member<MenuItem> button;
        Member<Node> cover;

        void setEnabled(bool enabled);
    };

    void bind(LayoutBinder& layout) override;
    void choose(ComposeKind kind, int star);
    void onResetWnd() override;
    void showCount();
    void caculateConsumeCoin();
    void OnUnionClick();
    void sc_combine_ger(const CombineGer& reply);
    void sc_combine_equip(const CombineEquip& reply);
    void showProducts(const RankedRewards& products);

    std::vector<StarChoice> choices_;
    KindTab monsterTab_, equipmentTab_;
    std::array<StepButton, 2> more_, fewer_;
    Member<Label> cost_, coins_;
    CountStepper stepper_;
    /// The batch asked here, with no wait box: the table underneath has the same replies.
    PendingRequest composing_;
    ComposeKind kind_ = ComposeKind::monster;
    int star_ = 0;
    int limit_ = 0;
};
