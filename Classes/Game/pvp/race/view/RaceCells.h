// The small nodes of the king race's lists: a group's player, a round title, a group fight and a finals
// round. Each keeps a copy of what it shows. The bracket's head is the tournaments' own.
#pragma once

#include "Game/pvp/race/data/RaceRecords.h"
#include "Game/pvp/tournament/TournamentPlayerCell.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/nodes/Label.h"

/// The record rows come in two widths: the lists of the race's windows, which span a wider screen, and
/// the player's own records, a dialog of a fixed width.
enum class RaceRowWidth { list, dialog };

/// One player of a group, with his level, power and whether he is a friend or an enemy.
class Vey_NodePerfectRacePlayer : public TournamentPlayerCell {
public:
    /// Without a fighter it only measures the cell.
    explicit Vey_NodePerfectRacePlayer(std::optional<Vey_RaceFighter> fighter = {});
};

/// A title row: the name of a knock-out round, or any text in its place.
class Vey_NodePerfectRaceRround : public Zan_LayerWindow {
public:
    static constexpr int lastRound = 9;

    /// Null for a round past the last.
    static Ref<Vey_NodePerfectRaceRround> create(int round, RaceRowWidth width = RaceRowWidth::list);
    explicit Vey_NodePerfectRaceRround(int round, RaceRowWidth width = RaceRowWidth::list);

    void forceSetShowString(std::string text);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    int round_;
    std::optional<std::string> forced_;
    Member<Label> title_;
};

/// A group fight: the two names, who won, and a replay of its first round.
class Vey_NodeGroupRecordLive : public Zan_LayerWindow {
public:
    explicit Vey_NodeGroupRecordLive(const Vey_RaceRecord& fight, RaceRowWidth width = RaceRowWidth::list);

    uint64_t getRecordUid() const { return fight_.firstReplay(); }
    /// The size of every row of the race's record lists of that width, measured once.
    static Size rowSize(RaceRowWidth width = RaceRowWidth::list);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_RaceRecord fight_;
    Member<Label> atkName_, defName_, win_;
    Member<Node> atkWin_, atkLose_, defWin_, defLose_, replay_, cellSize_;
};

/// One round of a finals fight, with the score so far and its replay.
class Vey_NodeFinalRecordLive : public Zan_LayerWindow {
public:
    explicit Vey_NodeFinalRecordLive(const Vey_RaceRoundRecord& round);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_RaceRoundRecord round_;
    Member<Label> atkName_, defName_, atkScore_, defScore_, win_;
    Member<Node> replay_;
};

/// The round title of a group fight's step, or of a text, as a list's row.
Ref<Node> raceTitleRow(std::string text, RaceRowWidth width = RaceRowWidth::list);
