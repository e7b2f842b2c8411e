// The seven star marks of a layout, of which a monster or an item shows as many as it has stars.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "Game/ui/view/NSGameHelperLooks.h"

class StarRow {
public:
    static constexpr int length = 7;

    void bind(LayoutBinder& layout, std::string_view pattern = "star{}") { layout.members(pattern, stars_); }

    /// From the left.
    void show(int count) { showRange(0, count); }
    /// Around the fourth; an even count has one more on the left.
    void showFromMiddle(int count) { showRange(length / 2 - count / 2, count); }
    /// From the left, and moved to the middle of the row.
    void showCentered(int count) {
        show(count);
        for (int place = 0; place < length; ++place) {
            std::optional<Point>& home = laidOutAt_[place];
            if (!home) home = stars_[place]->getPosition();
            stars_[place]->setPosition(*home);
        }
        NSGameHelper::centerStars(stars_, count);
    }

private:
    void showRange(int first, int count) {
        for (int place = 0; place < length; ++place)
            stars_[place]->setVisible(place >= first && place < first + count);
    }

    std::array<Member<Node>, length> stars_;
    std::array<std::optional<Point>, length> laidOutAt_;
};
