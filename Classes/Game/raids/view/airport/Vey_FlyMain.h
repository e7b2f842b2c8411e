// The airport: an entry for each of the four raids, covered while the player's level is below the raid's,
// and marked with the player's stage in it. A tap leads to the raid's match room, its sign-up window or
// its running war.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/raids/data/RaidRecords.h"

class Vey_FlyMain : public Vey_FunctionMainWnd {
public:
    Vey_FlyMain();

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void onRaidClick(RaidKind kind);
    void showStage(RaidKind kind);
    void onWarBaseInfo(RaidKind kind);

    std::array<Member<Node>, std::size(raidKinds)> entries_, locks_;
    std::array<Member<Label>, std::size(raidKinds)> lockLevels_;
    /// The wait box of the raid that the player asked to enter, until its map comes.
    Weak<Node> entering_;
};
