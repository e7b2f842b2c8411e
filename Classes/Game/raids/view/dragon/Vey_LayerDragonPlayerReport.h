// Another player of a Dragon or Twins war: his name, server, level and fight power, his aircraft in the
// state of its blood, and his monsters.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"

class Vey_LayerDragonPlayerReport : public RaidAircraftShowcase {
public:
    enum Mode { dragon = 0, twins = 709 };

    explicit Vey_LayerDragonPlayerReport(Mode mode);

    /// Shows the player last looked at with these monsters; the first six.
    void setGerArrayAddReport(const std::vector<Vey_Carlos_Fairy>& monsters);

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr size_t places = 6;

    Mode mode_;
    Member<Node> aircraft_, description_, levelTitle_;
    Member<Label> name_, server_, level_, power_;
    std::array<Member<Node>, places> places_;
};
