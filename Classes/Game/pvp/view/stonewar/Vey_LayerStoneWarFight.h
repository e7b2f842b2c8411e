// The plunder of one chip: the players and robots that hold it, each fought once or, a robot, ten times in a
// row; the single fight plays in the battle scene, the series in a list of its fights.
#pragma once

#include "Game/pvp/data/StoneWarMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerStoneWarFight;

/// One target, tagged with its role id.
class Vey_NodeStoneWarFight : public Zan_LayerWindow {
public:
    explicit Vey_NodeStoneWarFight(FightTarget target);

    void update();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override { update(); }
    void onFightClicked();
    void onTenFightClicked();
    void goTenFight();
    /// Makes this row's player the window's target; null outside the window.
    Vey_LayerStoneWarFight* aim() const;

    FightTarget target_;
    Member<Label> power_, name_, level_, chance_;
    Member<Sprite> head_;
    Member<Node> tenFight_;
};

class Vey_LayerStoneWarFight : public Zan_LayerWindow {
public:
    Vey_LayerStoneWarFight(uint16_t stoneID, int position, std::vector<FightTarget> targets);

    uint32_t getCurrentRoleID() const { return currentRoleID_; }
    void setCurrentRoleID(uint32_t roleID) { currentRoleID_ = roleID; }
    const std::string& getOtherRoleName() const { return otherRoleName_; }
    void setOtherRoleName(std::string name) { otherRoleName_ = std::move(name); }
    /// In the order of the table: the first of the server's list at the top.
    const std::vector<FightTarget>& getTargets() const { return targets_; }

    void cs_plunder_fight();
    void cs_plunder_fight_ten();
    void cs_plunder_get_target();
    /// Whether the player's own protection is set, which a fight would end.
    static bool checkIsOpen();
    /// The single fight, or the series, after the player has agreed to end his protection.
    void message1() { confirmEndingProtection(&Vey_LayerStoneWarFight::cs_plunder_fight); }
    void message3() { confirmEndingProtection(&Vey_LayerStoneWarFight::cs_plunder_fight_ten); }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void confirmEndingProtection(void (Vey_LayerStoneWarFight::*fight)());
    void showTargets(std::vector<FightTarget> targets);
    void whenCheckOver();

    void sc_plunder_get_target(const PlunderGetTargetResult& reply);
    void sc_plunder_fight(const PlunderFightResult& reply);
    void sc_plunder_fight_ten(const PlunderFightTenResult& reply);

    uint16_t stoneID_;
    uint8_t position_;
    std::vector<FightTarget> targets_;
    uint32_t currentRoleID_ = 0;
    std::string otherRoleName_;
    RowList list_;
    Member<Node> scroller_;
    Member<Label> timeTick_, timeDes_;
};
