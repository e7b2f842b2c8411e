// What the Dragon raid's map and island windows show alike: the stage clock, the party's heads and the
// chart of natures with the player's own marked.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

class DragonParts {
public:
    void bind(LayoutBinder& layout, std::string_view headPattern);
    /// The heads of the first five players, and the player's nature on the chart.
    void show(Ref<Node> ownNatureMark);
    /// The time left in the present stage and the stage's box. Hidden once the stages have run out.
    void showStage();

private:
    static constexpr size_t heads = 5;
    static constexpr size_t natures = 8;

    Member<Label> clock_, boxName_;
    std::array<Member<Node>, heads> heads_;
    std::array<Member<Node>, natures> chart_;
};
