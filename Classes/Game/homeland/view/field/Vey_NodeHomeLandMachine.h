// One machine of a homestead field: locked, empty, growing, busy, finished or ripe, with its countdown, bar
// and effects. Taps go to the field screen; on a friend's field it takes energy. The machine information
// shows a copy that only displays.
#pragma once

#include "Game/homeland/data/HomeSteadTables.h"
#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_HomeLandInterface;
class Vey_LayerHomeLandMain;
struct HomeSteadHarvestReply;
namespace engine {
class Particles;
}

class Vey_NodeHomeLandMachine : public Vey_FunctionMainWnd {
public:
    Vey_NodeHomeLandMachine(Vey_HomeLandInterface& homeland, const Vey_HomeLandMachineCfg& machine,
                            bool keepsTutorialAnchors);

    /// Shows the homestead's machine of this number, or the locked machine when it has none. The record
    /// stays where the homestead keeps it, so countdowns follow the server without a redraw.
    bool activateMachine(Vey_HomeSteadData* stead);
    /// Redraws what the record's state moves: pictures and buttons.
    void redraw() { onResetWnd(); }

    /// 0 on the owner's field.
    uint32_t getFriendID() const { return friendID_; }
    void setFriendID(uint32_t roleID) { friendID_ = roleID; }
    void setDisplayOnly() { displayOnly_ = true; }
    /// Shows the growth time in another window's label.
    void setTimeTextProxy(Label* label);
    /// Where the next machine to unlock is.
    void setMaxUnlockNumber(uint8_t highest);

    int getMachineNumber() const { return machine_.number; }
    bool isMature() const;
    bool isHarvestPending() const { return oneKeyHarvest_; }
    /// After a refusal, which leaves the crop as it was.
    void clearHarvestPending() { oneKeyHarvest_ = false; }
    /// A tap of the automatic harvest.
    void onKeyHarvest();

    void rewardCoin(uint32_t amount) { showReward("ttf_coinreward", amount, "add_reward_coin"); }
    void rewardReputation(uint32_t amount) {
        showReward("ttf_reward_reputation", amount, "add_reward_reputation");
    }
    void setCollectCoinCount(uint32_t amount);
    void setCollectReputationCount(uint32_t amount);

    void playAnimation(std::string_view name);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onExit() override;

private:
    /// Null while locked.
    Vey_HomeSteadMachine* record() const;
    void showLocked();
    void showUnlocked();
    void tickSecond();
    void showProgress(int64_t remaining);
    void setStars(int count);
    void playSteadyAnimation();
    void stopAllParticles();
    void showReward(std::string_view label, uint32_t amount, std::string_view timeline);
    Vey_LayerHomeLandMain* field() const;

    void onMachineClikced();
    void onUnlockClicked();
    void onUpRootClicked();
    void onAddEnergyClicked();
    void sc_harvest(const HomeSteadHarvestReply& reply);

    Vey_HomeLandInterface& homeland_;
    const Vey_HomeLandMachineCfg machine_;
    Vey_HomeSteadData* stead_ = nullptr;
    uint32_t friendID_ = 0;
    bool keepsTutorialAnchors_;
    bool displayOnly_ = false;
    bool oneKeyHarvest_ = false;
    int64_t totalSeconds_ = 0;
    Weak<Label> timeProxy_;

    Member<Node> unlock_, addEnergy_, uproot_, effective_, starHolder_, progressHolder_;
    Member<Label> addPercent_, coinReward_, reputationReward_, collectCoin_, collectReputation_, coolDown_,
        progressText_;
    Member<MenuItem> picture_;
    Member<engine::Particles> normal_, busy_, busy1_, addCoin_, addReputation_, mature_;
    std::array<Member<Sprite>, 5> stars_;
    std::array<Point, 5> starPlaces_{};
    Member<Sprite> progress_;
};
