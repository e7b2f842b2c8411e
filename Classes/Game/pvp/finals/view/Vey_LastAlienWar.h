// The bracket of the alien-war finals: the eight quarter-finalists and the winner, the lines of who went
// on, the phase with its countdown, the player's group, the groups' players and fights, the knockout
// matches' replays and the guess. It keeps nothing of the finals itself and redraws from the manager.
#pragma once

#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "Game/pvp/tournament/TournamentBracket.h"
#include "Game/pvp/tournament/TournamentReplay.h"
#include "Game/pvp/tournament/Vey_LayerGroupInfo.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LastAlienWar : public Zan_LayerWindow, public TournamentReplayDelegate {
public:
    static constexpr int headTag = TournamentBracket::headTag;

    Vey_LastAlienWar();

    void onEnter() override;
    void onExit() override;
    /// Opens the guess when the quarter-finalists are known and the bet and stakes have come.
    bool showGuessWnd();

private:
    struct Request {
        int type = -1;
        int group = -1;
        bool is(int otherType, int otherGroup) const { return type == otherType && group == otherGroup; }
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showOwnGroup();
    void addEightPlayer();
    void addWinner();
    void addTitle();
    void setReplayBtn();
    void showLines();
    void showHead(int holder, const Vey_RaceFighter& fighter);
    void timeTick();

    void onGroupClicked(Node* sender);
    void onRecordClicked(Node* sender);
    void onGuessClicked();
    void onRuleClicked();

    bool setPlayerDataSource(int key);
    bool setRecordDataSource(int key);
    void createPlayerLayer();
    void createRecordLayer();

    void sc_alien_finals_list(const AlienFinalsListReply& reply);
    void sc_alien_finals_records(const AlienFinalsRecordsReply& reply);

    Request playerRequest_;
    Request recordRequest_;
    /// What the next pop-up shows.
    GroupInfoRows rows_;
    TournamentBracket bracket_;
    /// Once the countdown has ended it stays so.
    bool counting_ = true;
    std::array<Member<Node>, 7> replays_;
    std::array<Member<Label>, 9> servers_;
    Member<Label> ownGroup_, time_, timeTitle_, currentTitle_;
};
