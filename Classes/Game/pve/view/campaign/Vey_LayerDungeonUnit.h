// The map of one chapter, under a header of its own. It sends the chapter's fights, sweeps and resets, and
// hears their replies. The road of a fight is in DungeonFightRoad.cpp.
#pragma once

#include "Game/battle/data/Zan_NetStructFight.h"
#include "Game/player/view/ExpBar.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pve/data/ChapterDungeons.h"
#include "Game/pve/view/StopMap.h"
#include "Game/ui/view/HeldUnderWait.h"

class Vey_LayerStoryPlayer;
class Vey_NodeAbsolveDoungen;
class Vey_NodeChapterReward;

class Vey_LayerDungeonUnit : public Vey_FunctionMainWnd, public TutorialChapterWindow {
public:
    explicit Vey_LayerDungeonUnit(Vey_ChapterInterface& chapter);

    const Zan_DungeonData* queryDungeonDataById(int id) const { return dungeons_.queryDungeonDataById(id); }
    void onBattleClicked(uint16_t dungeonId);
    void onSweepClicked(uint16_t dungeonId);

private:
    void bind(LayoutBinder& layout) override;
    void buildMap();
    void onResetWnd() override;
    void showHeader();
    void checkLevelUp();
    void onCloseClick();

    void goRestDungeon();
    void sc_battle_dungeon_raids(const BattleDungeonRaidsResult& reply);
    void sc_battle_fail(const BattleFail& reply);
    void sc_battle_reset_dungeon(const BattleResetDungeonResult& reply);
    void sc_battle_star_reward(const BattleStarRewardResult& reply);

    // The road of a fight.

    void takeSnapshot();
    static Ref<Vey_LayerStoryPlayer> tryCreateStoryPlayer(int dungeonId, int condition);
    bool playPlot(int dungeonId, int condition);
    void requestBattle();
    void sc_battle_challenge(const BattleChallengeReply& reply);
    void queueDialogs(const ChapterDungeons::Win& win);
    Ref<Zan_LayerWindow> createClearedBox(ChapterDungeons::Cleared cleared);
    void onNextClick();

    Ref<Vey_ChapterInterface> chapter_;
    ChapterDungeons dungeons_;
    StopMap map_;
    std::array<Vey_NodeAbsolveDoungen*, StopMap::stopCount> nodes_{};
    Vey_NodeChapterReward* boxes_ = nullptr;
    Member<Node> mapArea_;
    Member<Node> boxHolder_;
    Member<Label> roleName_;
    Member<Label> level_;
    Member<Label> gold_;
    Member<Label> energy_;
    ExpBar exp_;
    HeldUnderWait held_;

    /// How the trainer stood before the fight that is asked for next.
    Zan_NetStructFight snapshot_;
    /// The dungeon of the last fight or sweep.
    uint16_t selected_ = 0;
    /// The level whose unlock tips have been queued.
    int knownLevel_ = 0;
    bool revealsPath_ = true;
};
