// The double battle's tier badge: the tier's picture, its name and the level in it. A change of tier or
// of level plays over from the badge that was shown before.
#pragma once

#include "Game/ui/view/Widget.h"

class Vey_NodeDoubleBattleRankIcon : public Widget {
public:
    /// Tier 0 shows as tier 1, and level 0 as level 5.
    Vey_NodeDoubleBattleRankIcon(int rankType, int rankLevel);

    void update(int rankType, int rankLevel);
    void onExit() override;

private:
    struct Set {
        std::array<Member<Sprite>, 2> badges;
        std::vector<Sprite*> names, levels;
    };

    void bind(LayoutBinder& layout) override;
    static void show(const Set& set, int rankType, int rankLevel);
    void showPrevious();

    int rankType_;
    int rankLevel_;
    engine::Timelines* timelines_ = nullptr;
    std::array<Member<Sprite>, 2> names_, levels_;
    Member<Sprite> namePre_, levelPre_;
    Set current_, previous_;
};

/// Loads the sheets of the tiers' pictures and of the hub's letterings.
void loadDoubleBattlePictures();
