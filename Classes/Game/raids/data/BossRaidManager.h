// What the two raids against bosses, Dragon and Twins, add: difficulties, rewards, and what their
// windows remember for each other.
#pragma once

#include "Game/raids/data/RaidManager.h"

class BossRaidManager : public RaidManager {
public:
    static constexpr int noDifficulty = -1;

    /// Difficulties count from 1 here and from 0 everywhere else. Boxes count from 1.
    void signUp(uint8_t difficulty) { ask(description().sign, RaidValue{difficulty}); }
    void openRewardBox(uint8_t box) { ask(description().openRewardBox, RaidValue{box}); }

    /// The highest difficulty that the player's level allows.
    int getCanChooseItem() const;
    /// The level that a difficulty needs; 0 when there is no such difficulty.
    int getLevelFromItem(int difficulty) const;
    int getSelectType() const { return selectType_; }
    void setSelectType(int difficulty) { selectType_ = difficulty; }

    /// A box of the last war is still to be opened.
    virtual bool isShowReward() const = 0;
    /// The reward of the last attack.
    const RewardValues& getFightArray() const { return fightArray_; }
    void setFightArray(RewardValues reward) { fightArray_ = std::move(reward); }

    bool getInLayerhome() const { return inLayerhome_; }
    void setInLayerhome(bool inHome) { inLayerhome_ = inHome; }
    /// False while the bosses have yet to make their entrance on the map.
    bool getIsShownAnimation() const { return shownAnimation_; }
    void setIsShownAnimation(bool shown) { shownAnimation_ = shown; }

protected:
    BossRaidManager(const RaidDescription& raid, std::span<const int> difficultyLevels)
        : RaidManager(raid), difficultyLevels_(difficultyLevels) {}
    ~BossRaidManager() = default;

private:
    std::span<const int> difficultyLevels_;
    int selectType_ = noDifficulty;
    RewardValues fightArray_;
    bool inLayerhome_ = false;
    bool shownAnimation_ = true;
};
