// Another player of a Karos or Galactica war: his name and server, his aircraft in the state of its blood,
// his monsters with their hit points, and his fights, each of which can be watched again.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "Game/ui/view/RowList.h"

/// The two raids between camps, whose managers keep the player looked at and play the replays.
enum class CampRaid { karos = 1, galactica = 2 };

/// A fight of the report, told from the side of the player looked at, with the button of its replay.
class Vey_NodeMegawarReport : public Zan_LayerWindow {
public:
    explicit Vey_NodeMegawarReport(CampRaid raid);
    void setData(const Vey_Carlos_Replay_Dtl& fight);
    Size getSize() const { return size_->getContentSize(); }

protected:
    void bind(LayoutBinder& layout) override;

private:
    void onCheckClick();

    CampRaid raid_;
    Vey_Carlos_Replay_Dtl fight_;
    Member<Node> size_;
    Member<Label> description_;
};

class Vey_LayerKarosPlayerReport : public RaidAircraftShowcase {
public:
    explicit Vey_LayerKarosPlayerReport(CampRaid raid);

    /// Shows the player last looked at, with his monsters (the first six) and his fights.
    void setGerArrayAddReport(const std::vector<Vey_Carlos_Fairy>& monsters,
                              const std::vector<Vey_Carlos_Replay_Dtl>& fights);

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr size_t places = 6;

    CampRaid raid_;
    RowList fights_;
    Member<Label> owner_, noFight_;
    Member<Node> aircraft_, list_;
    std::array<Member<Node>, places> places_;
};

/// The name, server and aircraft of the player that the raid's manager last looked at.
struct LookedAtPlayer {
    std::string name;
    int32_t serverID = 0;
    int fly = 0;
    int blood = 0;
};
std::optional<LookedAtPlayer> lookedAtPlayer(CampRaid raid);
