// The sign-up windows of the two raids against bosses, Dragon and Twins: a difficulty is chosen among
// those that the player's level opens, and the boxes of the last war can be opened.
#pragma once

#include "Game/raids/view/sign/RaidSignWindow.h"

class BossRaidManager;

class BossRaidSignWindow : public RaidSignWindow {
public:
    void onLevelClicked(int difficulty);
    void onRewardClicked() override;

protected:
    /// The Twins window chooses its difficulty again whenever it draws the buttons after a change of the
    /// party or the queue; the Dragon window keeps the player's choice and only draws them.
    enum class Redraw : bool { keepsChoice, choosesAgain };

    BossRaidSignWindow(RaidKind kind, int difficulties, Redraw redraw);

    BossRaidManager& bossRaid() const;
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    /// Chooses the difficulty: the one of the queue while signed up, else the highest open one.
    void chooseDifficulty();
    void showDifficulties();
    /// The reward button keeps its size under the finger.
    void keepRewardButtonStill();

private:
    bool readyToSign() override;
    void goSign() override;
    void onSignReply(const RaidSignResult& reply) override;
    void onLeftQueue() override { redrawDifficulties(); }
    void redrawDifficulties();

    std::vector<Member<MenuItem>> levels_;
    Member<MenuItem> rewardButton_;
    Member<Label> openLevel_;
    int selected_ = -1;
    Redraw redraw_;
};

class Vey_LayerDragonSign : public BossRaidSignWindow {
public:
    Vey_LayerDragonSign();
};

class Vey_LayerTwinsSign : public BossRaidSignWindow {
public:
    Vey_LayerTwinsSign();

private:
    void bind(LayoutBinder& layout) override;
    void showBosses();

    Member<Node> boss1_, boss2_, noNature_;
    Member<Sprite> myNature_;
};
