// The end of a campaign or exploration fight: the trainer's level-up, the monsters' level-ups, and then the
// stars, gains and drops, or the tips after a defeat.
#pragma once

#include "Game/battle/data/startBattle.h"
#include "Game/battle/view/results/ResultWindow.h"
#include "Game/player/view/profile/RoleLevelUpPanel.h"

class Zan_LayerResultPve : public ResultWindow {
public:
    explicit Zan_LayerResultPve(const BattleSetup& battle);

private:
    static constexpr size_t monsterRowCount = 6;

    void bind(LayoutBinder& layout) override;
    bool onBackKey() override;
    void bindButtons(LayoutBinder& layout);
    void onResetWnd() override;
    void showVictory(const p_reward& reward);
    void showMonsterLevelUps(const p_reward& reward);
    void showRoleLevelUp(const p_reward& reward);
    void showStars(int stars);
    void showTips(const p_reward& reward);

    void closeRolePanel();
    void closeMonsterPanel();
    void onConfirmClicked();
    void onShareClick();
    void goBack(kSceneTipLayerType screen);
    void onFightClick();

    Ref<Node> rolePanel_, monsterPanel_;
    RoleLevelUpPanel levelUp_;
    std::array<Member<Label>, monsterRowCount> monsterNames_, levelsBefore_, levelsNow_;
    DropStrip drops_;
    Member<Label> exp_, extraExp_, coins_, starComment_;
    Member<Node> finalResult_, starHolder_, tips_, adventureTip_, adventureCaption_, fightButton_,
        backButton_;
};
