// The rows of the finals' two list pop-ups: a player of a group, and a line of a fight list (a round's
// header, or a fight with its replay).
#pragma once

#include "Game/pvp/finals/data/AlienFinalsMessages.h"
#include "Game/pvp/tournament/TournamentPlayerCell.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeAlienWarPlayerHead : public TournamentPlayerCell {
public:
    /// Without a fighter, only for its size.
    explicit Vey_NodeAlienWarPlayerHead(std::optional<Vey_RaceFighter> fighter = std::nullopt);
};

class Vey_AlienWarBattleRecordUnit : public Zan_LayerWindow {
public:
    /// Without a line it is a header, only for its size.
    explicit Vey_AlienWarBattleRecordUnit(std::optional<p_alien_finals_record> line = std::nullopt);

    /// A line of the other kind builds the cell anew with its layout.
    void setRecord(p_alien_finals_record line);
    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void build();
    void onReplayClicked();
    bool isHeader() const { return !line_ || line_->dataType == p_alien_finals_record::roundHeader; }

    std::optional<p_alien_finals_record> line_;
    Member<Label> atkName_, defName_, atkServer_, defServer_, round_;
    Member<Sprite> atkWin_, atkLose_, defWin_, defLose_;
    Member<Node> cellSize_;
};
