// The playback that all battle scenes share: the armies walk in, the opening actions play, the record is
// walked through with the pauses of the delay table, and the fight ends, by itself or by a skip. A scene
// says where the fighters stand, who may skip, and what follows the end.
#pragma once

#include "Game/battle/data/ActionWalk.h"
#include "Game/battle/view/figures/Zan_ActionManager.h"
#include "Game/battle/view/figures/Zan_NodeDamage.h"
#include "Game/battle/view/scenes/Armies.h"
#include "engine/scene/Layer.h"

class Vey_LayerFightScene : public Layer {
public:
    FightKind getFightType() const { return getFightData().fightKind; }
    virtual const sc_fight& getFightData() const = 0;
    const Armies& armies() const { return armies_; }
    /// The middle of the own side for a positive position, else of the enemy's.
    Point getCenterByType(int position) const;
    bool isOver() const { return phase_ == Phase::over; }

    /// The cut-ins' layouts read while the fight loaded, which their figures take.
    ReadyCutIns& readyCutIns() { return readyCutIns_; }
    /// The damage numbers' layouts read ahead, which the figures take.
    ReadyNumbers& readyNumbers() { return readyNumbers_; }
    /// Adds a number or talent word at its layer, moved clear of those still on the screen over any figure,
    /// or a moment later when no place near its own is free: numbers that come together, over one figure or
    /// neighbours, stand apart.
    void addPopUp(const Ref<BattlePopUp>& popUp, Point place, float scale);
    /// For a cut-in: stops the walk and the touches on the field that long.
    void holdFor(float seconds);
    void callShack();
    /// Ends the fight at once, with everything that was still to happen applied.
    void onMainOver();
    /// The device's back key. A replay is only watched, and the key skips it as the skip button would; in a
    /// fight that the player is in, or once a fight is over, it takes nothing.
    bool onBackKey();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    Vey_LayerFightScene();

    // Setting up

    virtual void bind(LayoutBinder& layout);
    void loadLayout(std::string_view file, int topSpeed);
    /// An empty or missing picture leaves the usual one.
    void setBattleBackground(std::string_view picture);
    void showNamePanels(bool shown);
    /// Plays getFightData() from its beginning.
    void startFight();
    /// Back to an empty field without a skip button, on which nothing happens until startFight.
    void cleanScene();
    void playBattleMusic() const;
    void applyStoredSpeed() const;

    // What differs between the scenes

    virtual void loadArmy() = 0;
    /// The armies are in and "ready" has played.
    virtual void onReady() { showStart(); }
    virtual bool offersSkip() const { return true; }
    virtual void onMainMenuClick() { onMainOver(); }
    /// Whether the fight is one played again, which the player only watches.
    virtual bool isReplay() const;
    virtual void skipReplay() { onMainMenuClick(); }
    virtual Zan_NodeRoleShow* trainerOf(const p_action& step) const = 0;
    /// Whether the scene has dealt with the action itself.
    virtual bool intercept(const p_action& /*step*/, bool /*skipping*/) { return false; }
    virtual float secondsToResult() const { return 1; }
    virtual void delayOver() = 0;
    /// Whether a tap leaves a battle that ended without a window.
    virtual bool mayLeave() const { return true; }
    virtual void onFieldTouched();

    void showStart();
    /// The fight's next step, in place of any that was due.
    void after(float seconds, std::function<void()> step);
    /// Notes where a side's middle is: between the middle slots of its two rows.
    void setCenterOfSide(int position, const Node& frontSlot, const Node& backSlot);
    /// Plays the closing music and adds the window. Without a window the layer is emptied, and a tap leaves.
    void showResultWindow(bool won, const Ref<Node>& window, int zOrder = resultZOrder);
    /// Whether the result has been on the screen for a moment.
    bool getIsDelayOver() const { return isDelayOver_; }
    /// What stands at the top of the screen: the numbers and words that rise over the field stay below
    /// what these draw. Null or hidden ones count for nothing.
    virtual std::vector<const Node*> topPanels() const;

    static constexpr int resultZOrder = 20;
    /// Indexes of the middle slots of a side's two rows.
    static constexpr size_t frontMiddle = 1, backMiddle = 4;
    Armies armies_{*this};

private:
    enum class Phase { idle, entering, opening, playing, over };

    void playTimeline(std::string_view name, std::function<void()> then);
    void enterStep();
    void startWalk();
    void resumeWalk();
    void tickAniamtion(float seconds);
    bool LoadOneFight();
    void goReStart();
    void applyRemainingActions();
    Zan_NodeCommonShow* actorOf(const p_action& step) const;
    void changeTurnNum();
    void setTouch(bool allowed);
    void showDetails(bool shown);
    void showSkipButton(bool shown);
    /// False, and nothing added, when it finds no free place and need not show anyway.
    bool showPopUp(const Ref<BattlePopUp>& popUp);
    std::vector<Rect> popUpsWay() const;
    /// How high, in this layer's space, what pops up may reach.
    float popUpCeiling() const;
    void showWaitingPopUps();

    void onSpeedUpClick();
    void onChangeNumberClick();
    void showSpeed();
    void showNumberSwitch();

    Member<Sprite> background_;
    Member<Menu> menu_;
    Member<MenuItem> speedButton_, numberSwitch_;
    Member<Label> turnLabel_;
    Member<Node> hiddenHint_, shownHint_, skipButton_, skipDecoration_, ownPanel_, opponentPanel_;
    Ref<Timelines> timelines_;
    std::vector<Ref<Node>> preloaded_;
    ReadyCutIns readyCutIns_;
    ReadyNumbers readyNumbers_;
    struct ShownPopUp {
        Weak<BattlePopUp> popUp;
        /// Where its number started.
        Point start;
    };
    std::vector<ShownPopUp> popUps_;
    std::vector<Ref<BattlePopUp>> waitingPopUps_;

    Phase phase_ = Phase::idle;
    ActionWalk walk_;
    float elapsed_ = 0;
    float ownCenterY_ = 0;
    float enemyCenterY_ = 0;
    int topSpeed_ = 1;
    bool isDelayOver_ = false;
    /// A cut-in holds the battle.
    bool held_ = false;
    bool skipAsked_ = false;
};
