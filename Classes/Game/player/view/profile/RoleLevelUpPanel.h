// What a new level has raised, for the windows that show "gui_result_rolelvup.ccbi".
#pragma once

#include <string>

#include "Game/ui/view/LayoutBinder.h"

/// The trainer before the level.
struct RoleBeforeLevelUp {
    int level = 0;
    int discoveryTimes = 0;
    int energy = 0;
};

class RoleLevelUpPanel {
public:
    /// The box of the rows that this level raised, as a hidden row would keep its room.
    static std::string layoutFor(const RoleBeforeLevelUp& before);

    void bind(LayoutBinder& layout);
    void show(RoleBeforeLevelUp before);
    /// What the next title takes, once the trainer has its level: the ranking that it also needs.
    void showTitleHint();

private:
    struct Change {
        Member<Label> from, to;

        void show(int before, int now) const;
    };

    Change level_, energy_, discovery_, teamLimit_;
    Member<Node> discoveryRow_, teamLimitRow_, titleHint_;
    Member<Label> titleDetail_, titleNeed_;
};

/// What the trainer tells the world of the new level, with the line-up's names.
std::string levelUpShareText();

/// Asks a guest who has come far enough to register; false for anyone else. Either callback may be empty.
bool offerRegistration(std::function<void()> onAccept, std::function<void()> onCancel);
