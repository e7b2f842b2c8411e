// The rows of the double battle's lists: a player on the ladder, and the record of a match of two pairs.
#pragma once

#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/ui/view/Widget.h"

class Vey_NodeDoubleBattleRank : public Widget {
public:
    enum class Row { other, own };
    enum class Server { theirs, current };

    Vey_NodeDoubleBattleRank(const Vey_DoubleBattleRole& role, Row row, Server server);

    /// The size of every row.
    static Size getSize();

private:
    void bind(LayoutBinder& layout) override;
    void showPosition(bool onLadder);
    void onCheckRoleClick() const;

    Vey_DoubleBattleRole role_;
    Member<Sprite> head_, tierName_, tierLevel_;
    Member<Label> name_, level_, score_, number_, server_;
    Member<Node> added_, noPosition_, numberPlate_, tier_, noTier_;
};

class Vey_NodeDoubleBattleReport : public Widget {
public:
    static constexpr size_t players = 4;

    explicit Vey_NodeDoubleBattleReport(const Vey_DoubleBattleMacthUnit& record);

    static Size getSize();

private:
    void bind(LayoutBinder& layout) override;
    void onCheck(int player) const;

    Vey_DoubleBattleMacthUnit record_;
    std::array<Member<Sprite>, players> badges_, heads_;
    std::array<Member<Label>, players> names_, servers_, levels_, scores_;
    Member<Label> time_;
};

/// The player's server, as the ladder names it.
int32_t currentServer();
