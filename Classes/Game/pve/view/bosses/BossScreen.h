// The screen of a world boss: its hit points, the player's damage and rank, and fighting, reviving, buffs and
// the automatic battle. Hu Lao and Nan Man describe themselves, and draw their own phases.
#pragma once

#include "Game/pve/data/BossMessages.h"
#include "Game/pve/view/PhaseCountdown.h"
#include "Game/pve/view/bosses/BossWindow.h"

struct BossDescription {
    const BossEvent& event;
    FightKind fightKind;
    std::string_view autoBattleKey;
    std::string_view bossLayout, buffLayout, buffPopUpLayout;
    /// For the fight that follows a revival by itself.
    float autoFightWaitSeconds;
    ResultTexts fightFailures, rebornFailures;

    // Text ids.
    std::string_view bossKilled, bossSurvived;
    /// The title of the offer to recharge, and the button of the box that refuses a buff.
    std::string_view noDiamonds, buffRefusedButton;
    /// The button of the message that the event has stopped.
    ResultText stopButton;
};

class BossScreen : public BossWindow {
public:
    ~BossScreen() override;

    void onEnter() override;

protected:
    explicit BossScreen(const BossDescription& description);

    void init() override;
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    /// Draws what is the event's own, after all that both have.
    virtual void showPhase() = 0;
    /// The whole state has come.
    virtual void onStateKnown();

    void askForState();
    /// Counts down to the record's begin time, and asks for the state there.
    void countToNextPhase();
    /// Whether an automatic fight may start now.
    bool wantsAutoFight();
    void fight();
    static bool isVip();

    Member<Node> notActive_, buffHolder_;
    Member<Label> timeLeft_, totalDamage_;
    PhaseCountdown phaseCountdown_{*this};

private:
    void listenToServer();
    void showFightControls(bool fighting);
    void showHp(uint64_t hp);
    void setBloodCorlorByProgress(float percent);
    void showRank();
    void showBuffBought();
    void showBuffPercent(int percent);
    void playBuffGain(int percent);
    void showAutoBattle();
    void showAlive(bool alive);
    void countToRevival();
    void onRevived();
    void showStopMessageIn(float seconds);

    void onAutoBattleClick();
    void onAddBuffClick();
    void buyBuff(uint8_t kind);
    void closeBuffPopUp();
    void onReportClicked();
    void onClose();

    void sc_buff(const BossBuffResult& reply);
    void sc_hits(const BossHitsPush& push);
    void sc_stopped(const BossStopped& push);
    void sc_fight_result(const BossFightResult& reply);
    void sc_reborn(const BossRebornResult& reply);

    const BossDescription& description_;
    Member<Label> title_, level_, hp_, rank_, buffPercent_, revivalTime_;
    Member<Node> bossHolder_, active_, alive_, dead_, vipOnly_, damageBack_, damageZone_, buffBought_,
        buffOffered_;
    std::array<Member<ProgressTimer>, 4> hpBars_;
    std::array<Member<MenuItem>, 2> autoButtons_;
    Ref<Timelines> bossTimelines_, buffTimelines_;
    Weak<Node> buffPopUp_;
    Countdown revivalCountdown_{*this};
    /// Until the player has dismissed its message.
    std::optional<BossStopped> stop_;
    uint8_t buffKind_ = 0;
    bool autoBattle_;
    bool inBattle_ = false;
};
