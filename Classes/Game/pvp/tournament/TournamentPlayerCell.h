// A player of a tournament's group list: his head, level, power and name, and a line-up comparison on a
// tap. The king race's cell marks friends and enemies and always asks this server; the world king's
// finals cell shows the player's server and asks it when it is another. Each says so in a PlayerCellKind.
#pragma once

#include "Game/pvp/race/data/RaceRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct PlayerCellKind {
    std::string_view layout;
    /// Shows "ServerID"; otherwise the cell marks friends ("node_friend") and enemies ("node_enemy").
    bool showsServer = false;
};

class TournamentPlayerCell : public Zan_LayerWindow {
public:
    void setRoleInfo(Vey_RaceFighter fighter);
    /// Zero when the layout lacks its size.
    Size getCellSize() const;

protected:
    /// Without a fighter it only measures the cell.
    TournamentPlayerCell(const PlayerCellKind& kind, std::optional<Vey_RaceFighter> fighter);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCompare();

    const PlayerCellKind& kind_;
    std::optional<Vey_RaceFighter> fighter_;
    Member<Label> level_, power_, name_, server_;
    Member<Sprite> icon_;
    Member<Node> cellSize_, friend_, enemy_;
};
