// One island of the Dragon raid close up: its boss and his blood, the aircraft that stand at the island,
// the stage clock and the party's heads. Here the player fights the boss or activates the island.
#pragma once

#include "Game/raids/view/boss/BossFightPanel.h"
#include "Game/raids/view/dragon/DragonParts.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct CarlosRelicAttackReply;
struct CarlosRelicWarEnd;

class Vey_LayerDragonFight : public Zan_LayerWindow {
public:
    explicit Vey_LayerDragonFight(int islandID);

    /// The reward boxes of a victory, or the notice of a time-out.
    void toEnd();

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr size_t places = 5;

    void updatePlayer();
    void ResetShow();
    void onAttack(const CarlosRelicAttackReply& reply);
    void onUpdate(bool islandsChanged);
    void onWarEnd();
    void backToMap();

    void onCloseClick();
    void onChatClick();
    void onFightClick();
    void onActiveClick();

    int islandID_;
    bool ended_ = false;
    DragonParts parts_;
    BossFightPanel boss_;
    std::array<Member<Node>, places> places_;
    Member<Node> partyHolder_;
};
