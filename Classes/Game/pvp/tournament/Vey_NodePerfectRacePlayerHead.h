// The head of a player on a tournament bracket: his portrait and name; a tap compares line-ups.
#pragma once

#include "Game/pvp/race/data/RaceRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodePerfectRacePlayerHead : public Zan_LayerWindow {
public:
    explicit Vey_NodePerfectRacePlayerHead(Vey_RacePos player);
    /// A group's player, at place 0.
    explicit Vey_NodePerfectRacePlayerHead(const Vey_RaceFighter& fighter)
        : Vey_NodePerfectRacePlayerHead(racePosOf(fighter)) {}

    const Vey_RacePos& getPlayer() const { return player_; }
    Label* getRoleName() const { return name_; }
    /// The race's bracket leaves the tap to its own buttons.
    void setMenuVisible(bool visible);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_RacePos player_;
    Member<Sprite> icon_;
    Member<Label> name_;
    Member<Node> menu_;
};
