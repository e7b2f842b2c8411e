// The pieces of a world boss's report.
#pragma once

#include "Game/pve/data/BossEvent.h"
#include "Game/pve/data/Zan_EventData.h"
#include "Game/ui/view/Widget.h"

/// A layout's rows of a name and a damage. Entries beyond the rows are not shown.
class HarmRows {
public:
    explicit HarmRows(size_t count) : rows_(count) {}

    void bind(LayoutBinder& layout);
    /// The pattern takes the damage and its share of the boss's hit points.
    void show(const std::vector<Zan_EventHarm>& harms, std::string_view pattern, uint64_t maxHp);

private:
    struct Row {
        Member<Label> name, harm;
    };

    std::vector<Row> rows_;
};

/// The damage ranking of the fight that is running.
class Zan_NodeHuLaoReport : public Widget {
public:
    explicit Zan_NodeHuLaoReport(const BossEvent& event);

private:
    static constexpr size_t length = 10;

    void bind(LayoutBinder& layout) override;

    HarmRows rows_{length};
    std::array<Member<Node>, length> plates_;
};

class Zan_NodeLuckyPlayer : public Widget {
public:
    Zan_NodeLuckyPlayer();

    void setLuckyPlayerData(std::string_view name);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> name_;
};
