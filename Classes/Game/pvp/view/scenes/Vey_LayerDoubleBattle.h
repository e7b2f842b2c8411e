// The battle of two pairs. The second trainers' monsters wait behind the first's, and step in when the
// record says so.
#pragma once

#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/pvp/data/startTeamBattle.h"

class Vey_LayerDoubleBattle final : public Vey_LayerFightScene {
public:
    explicit Vey_LayerDoubleBattle(DoubleBattleSetup match) : match_(std::move(match)) {}

    const sc_fight& getFightData() const override { return match_.fight; }

private:
    static constexpr int monsterSlots = 6;
    static constexpr int pair = 2;

    struct Side {
        /// The monsters', then the trainers'.
        std::array<Member<Node>, monsterSlots + pair> slots;
        std::array<Member<Label>, pair> names, levels;
        Member<Node> beginEffect;
    };

    void init() override;
    void bind(LayoutBinder& layout) override;
    void loadArmy() override;
    void onReady() override;
    Zan_NodeRoleShow* trainerOf(const p_action& step) const override { return armies_.trainerAt(step.actor); }
    bool intercept(const p_action& step, bool skipping) override;
    float secondsToResult() const override { return 5; }
    void delayOver() override;

    void place(const p_fighter& fighter);

    DoubleBattleSetup match_;
    /// The own side first.
    std::array<Side, 2> sides_;
};
