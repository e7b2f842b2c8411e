// The lists of the battlefield's main window: the two rankings side by side, and a record list of either
// kind, which also plays the replays of its records.
#pragma once

#include "Game/pvp/tournament/TournamentReplay.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_WorldKingInterface;

/// Kills on the left, streaks on the right. Each keeps the last page that had rows.
class Vey_LayerWorldKingRank : public Zan_LayerWindow {
public:
    explicit Vey_LayerWorldKingRank(Vey_WorldKingInterface& source);

    void setScrollSizeL(Size size);
    void setScrollSizeR(Size size);
    void cs_alien_view_other(uint32_t roleID);

    const std::vector<Vey_WorldKingFighter2>& getKillRank() const { return killRank_; }
    const std::vector<Vey_WorldKingFighter3>& getStreakRank() const { return streakRank_; }

private:
    void onResetWnd() override;

    Weak<Vey_WorldKingInterface> source_;
    std::vector<Vey_WorldKingFighter2> killRank_;
    std::vector<Vey_WorldKingFighter3> streakRank_;
    Ref<Node> left_, right_;
    RowList leftList_, rightList_;
    Size cellSize_;
};

enum class RecordType { battlefield = 0, own = 1 };

/// Plays its replays through the tournaments' replay delegate.
class Vey_LayerWorldKingRecord : public Zan_LayerWindow, public TournamentReplayDelegate {
public:
    Vey_LayerWorldKingRecord(Vey_WorldKingInterface& source, RecordType kind);

    void setScrollSize(Size size);
    /// Asks for the replay of a battlefield record, or of an own one. The names are the sides of the
    /// battle scene.
    void fightRepaly(uint64_t replayID, std::string first, std::string second);
    void fightSelfRepaly(uint64_t replayID, std::string first, std::string second);

private:
    void onResetWnd() override;

    Weak<Vey_WorldKingInterface> source_;
    RecordType kind_;
    Ref<Node> holder_;
    RowList list_;
    Size rowSize_;
};
