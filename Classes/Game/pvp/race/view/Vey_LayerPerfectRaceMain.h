// The race outside its sign-up: the step and its countdown, the player's group, the eight group buttons,
// the finals bracket with its heads, lines and record buttons, and the live, guess and own-record buttons.
#pragma once

#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/pvp/race/view/RaceFrontWindow.h"
#include "Game/pvp/tournament/TournamentBracket.h"

class Vey_LayerPerfectRaceMain : public RaceFrontWindow {
public:
    static constexpr int recordButtons = 7;

    Vey_LayerPerfectRaceMain();
    ~Vey_LayerPerfectRaceMain() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void updateTime();
    void updateSelfDetail();
    void updateAllPlayer();
    void updatePlayer(const Vey_RacePos& place);
    void updaetRecordButton();
    void updateLine();
    void onGroupClicked(int group);
    void onGuessClicked();
    void sc_race_guess_info(const RaceGuessInfoReply& reply);
    void sc_race_info(const RaceInfoReply& reply);

    TournamentBracket bracket_;
    Member<Label> timeTitle_, time_, ownGroup_, kingName_;
    Member<Node> directView_, live_, nameBackground_, viewSelfRecord_, guess_, selfInfo_;
    std::array<Member<Node>, recordButtons> recordButtons_;
};
