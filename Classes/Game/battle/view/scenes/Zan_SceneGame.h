// The battle of one line-up against another, which ends in the result window of its kind.
#pragma once

#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"

// Holds the battle's setup for its whole life and answers the base class's questions about slots,
// skipping and leaving from it. The base drives the playback and calls the overrides; subclasses
// may extend the setup steps and the ending, while placing the army stays private here.
class Zan_SceneGame : public Vey_LayerFightScene {
public:
    explicit Zan_SceneGame(BattleSetup battle) : battle_(std::move(battle)) {}

    const sc_fight& getFightData() const override { return battle_.fight; }
    /// As it stands now.
    FightOutcome outcome() const;

protected:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void onMainMenuClick() override;
    void delayOver() override;

    // getFightData returns a reference into battle_, so references to the old fight's fighters
    // must not be kept across this call.
    void setFightData(sc_fight fight) { battle_.fight = std::move(fight); }
    void setResult(const BattleSetup::Names& names);
    void setDoungeon(int dungeonId);

private:
    using Slots = std::array<Member<Node>, Armies::slotCount>;

    void loadArmy() override;
    bool offersSkip() const override;
    bool isReplay() const override;
    Zan_NodeRoleShow* trainerOf(const p_action& step) const override;
    bool mayLeave() const override;
    std::vector<const Node*> topPanels() const override;

    void setResult(const p_result_ranking& ranking);
    void placeMonster(const p_fighter& monster, const Slots& enemySlots, bool bossesStandOut);

    BattleSetup battle_;
    /// What the enemy's monsters began with.
    int64_t enemyHitPoints_ = 0;

    // slotsBesideTrainer_ serves the enemy when its trainer stands on the field, and otherwise
    // steps in for slots that the layout left empty.
    Slots ownSlots_, enemySlots_, bossSlots_, slotsBesideTrainer_;
    Member<Label> ownName_, ownLevel_, opponentName_, opponentLevel_, dungeonNumber_;
    Member<Node> dungeonPanel_;
};
