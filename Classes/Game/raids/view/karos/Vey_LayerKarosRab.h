// A mine of the Karos war close up: its picture and state, the aircraft of both camps inside (fifteen a
// side), the capture and its last minute, the score, and the claim. Enemies inside are fought from their
// aircraft's Fight button; the window answers the fight and goes back to the map when the own aircraft
// is shot down.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

#include "Game/raids/data/KarosMessages.h"
class RaidAircraft;

class Vey_LayerKarosRab : public Zan_LayerWindow {
public:
    static constexpr int holders = 15;

    Vey_LayerKarosRab();

    /// Once, right after creation.
    void setMine(int8_t mineID);
    void onRabClick();
    void onCloseClick();
    int enemiesInside() const { return enemies_; }

protected:
    void bind(LayoutBinder& layout) override;

private:
    /// The aircraft placed in a holder; those shot down change to this tag while they fall.
    static constexpr int placedTag = 0, dyingTag = 2;

    Vey_Carlos_Mine* mine() const;
    void updatePlayer();
    /// Plays the fall of the aircraft shot down, and answers whether the own one is among them.
    bool playDeaths(bool& someoneDying);
    void placePlayers();
    void ResetShow();
    void tikctime();
    void showHold(const Vey_Carlos_Mine& mine);
    void onAttack(const RaidAttackReply& reply);
    void onClaim(const CarlosOwnMineResult& reply);
    void onWarEnd(const CarlosWarEnd& push);
    void toEnd();

    std::optional<int8_t> mineID_;
    int enemies_ = holders;
    bool ended_ = false;
    /// The war's last ranking, for its report.
    std::vector<Vey_Carlos_Rank_Dtl> finalRanks_;
    std::string effect_;

    std::array<Member<Node>, holders> enemyHolders_, ourHolders_;
    Member<Label> clock_, ourMines_, enemyMines_, ourGas_, enemyGas_, holdText_, freeText_;
    Member<Node> freePanel_, holdPanel_, chatHolder_, partyHolder_, effectHolder_, claimButton_;
    Member<ProgressTimer> bar_;
    Member<Sprite> land_, keeper_;
};
