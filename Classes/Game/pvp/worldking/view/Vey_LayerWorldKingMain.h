// The world king's battlefield: four pages behind four tabs (the opponents or a group's top five, the two
// rankings, the battlefield's records and the player's own), the stage and recovery countdowns, the
// tactical reset, bought fights, the guess, and the streak that a won fight reached.
#pragma once

#include "Game/battle/data/startBattle.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/Countdown.h"

class Vey_WorldKingInterface;
class Vey_NodeWorldKingFighter;
class Vey_LayerWorldKingRank;
class Vey_LayerWorldKingRecord;
enum class RecordType;
struct WorldKingFightResult;
struct WorldKingResetResult;
struct WorldKingBuyTimesResult;
struct Vey_WorldKingFighter;

class Vey_LayerWorldKingMain : public Vey_FunctionMainWnd {
public:
    enum Page { fighters = 0, ranks = 1, records = 2, selfRecords = 3, none = 4 };

    Vey_LayerWorldKingMain();
    ~Vey_LayerWorldKingMain() override;

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    /// False when the layout cannot be read.
    bool initWindow();
    void onEnter() override;

    void changePage(int page);
    /// Fills the six cells from the opponents or the top five.
    void upFighters();
    /// Attacks the fighter.
    void AlienFight(const Vey_WorldKingFighter& target);
    void openBuyTimes();

    int getPage() const { return page_; }
    bool isTopFiveMode() const { return topFiveMode_; }
    int getShownGroup() const { return shownGroup_; }
    int getKillRankStart() const { return killRankStart_; }
    int getStreakRankStart() const { return streakRankStart_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void goFighterPage();
    void goRankPage();
    void goRecordPage(RecordType kind);
    void showGroupCaption(int group);
    void showArrows();
    void startCountdowns();
    void playKillEffect();

    void onTop5Clicked();
    void onGroupStep(int step);
    void onRankPage(bool kills, int step);
    void onGuessClicked();
    void onResetClicked();
    void onLastWarClicked();
    /// Opens the finals window when the finals run; answers whether it did.
    bool addLastWarLayer();
    void sc_alien_reset(const WorldKingResetResult& reply);
    void sc_alien_fight(const WorldKingFightResult& reply);
    void sc_alien_buy_times(const WorldKingBuyTimesResult& reply);
    void onRankPageCame(bool kills, size_t count);

    /// The entrance goes with a logout, before the windows.
    Weak<Vey_WorldKingInterface> source_;
    int page_ = none;
    int ownGroup_ = 1;
    int shownGroup_ = 1;
    bool topFiveMode_ = false;
    int killRankStart_ = 0, streakRankStart_ = 0;
    int killRankStep_ = 0, streakRankStep_ = 0;
    int lastKillCount_ = 0;
    p_result_ranking::Opponent opponent_;
    std::string opponentName_;

    std::array<Ref<Vey_NodeWorldKingFighter>, 6> cells_;
    Ref<Vey_LayerWorldKingRank> rank_;
    std::array<Ref<Vey_LayerWorldKingRecord>, 2> records_;
    Ref<Node> killEffect_;
    Ref<Timelines> effectTimelines_;
    Countdown endTime_{*this}, restore_{*this}, reset_{*this};

    Member<Label> session_, endTimeText_, endTimeTitle_, mailNum_, restoreTimes_, leftTimes_, restoreTitle_,
        leftTitle_, selfKillTitle_, selfKill_, selfStreak_, selfStreakTitle_;
    Member<Node> listContainer_, mailBadge_, fighterContainer_, recordContainer_, rankNode_, listLeft_,
        listRight_, lastWar_, changeArea_, numNode_, effectHolder_, ruleMenu_, rewardMenu_;
    std::array<Member<MenuItem>, 4> tabs_;
    std::array<Member<Node>, 6> positions_;
    Member<Button> topFive_, resetButton_, buyButton_, groupLeft_, groupRight_;
    Member<Sprite> numSprite_;
};
