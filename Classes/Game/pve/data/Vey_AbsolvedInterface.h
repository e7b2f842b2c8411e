// The entrance of the story campaign. It keeps how far the player is in each difficulty, and which star
// boxes are taken.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/pve/data/CampaignMessages.h"
#include "Game/pve/data/CampaignTables.h"

class Vey_AbsolvedInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_AbsolvedInterface();
    ~Vey_AbsolvedInterface() override;

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onLoadingScene() override { cs_battle_progress(); }

    /// The difficulty that the island map shows.
    int getCurrentType() const { return currentType_; }
    void setCurrentType(int type) { currentType_ = type; }

    /// The dungeon map advances it after a win.
    Vey_ChapterProgress* getChapterProgressByType(int type);
    const Vey_ChapterRewardState* getChapterRewardState(uint16_t chapterId) const;

    /// The last challenge, for the result window to repeat.
    static inline uint8_t LastType = 0;
    static inline uint16_t LastDungeonID = 0;

    static void cs_battle_progress() { send(BattleProgress{}); }
    static void cs_battle_info(uint8_t type, uint16_t chapterId) { send(BattleInfo{type, chapterId}); }
    static void cs_battle_challenge(uint8_t type, uint16_t dungeonId);

private:
    void sc_battle_progress(const BattleProgressReply& reply);

    std::vector<Vey_ChapterProgress> progress_;
    std::vector<Vey_ChapterRewardState> rewardStates_;
    int currentType_ = ChapterType::easy;
};
