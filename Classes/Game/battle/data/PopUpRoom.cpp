/*
 * Finds the smallest vertical move that frees a rectangle, trying only moves that end edge to edge
 * with a shown one or at the upper limit, nearest first.
 */
#include "Game/battle/data/PopUpRoom.h"

#include <cmath>
#include <vector>

namespace {

Rect widened(const Rect& area, float gap) {
    return {{area.left() - gap, area.bottom() - gap},
            {area.size.width + 2 * gap, area.size.height + 2 * gap}};
}

bool isClear(const Rect& place, std::span<const Rect> kept) {
    return std::ranges::none_of(kept, [&](const Rect& other) { return place.overlaps(other); });
}

}  // namespace

std::optional<float> moveClearOf(const Rect& wanted, std::span<const Rect> shown, float gap, float farthest,
                                 float highest) {
    // Growing the shown areas by the gap turns the distance rule into a plain overlap test.
    std::vector<Rect> kept;
    for (const Rect& area : shown) kept.push_back(widened(area, gap));
    // With a negative `highest` the wanted place itself is too high, so it is not tried.
    if (highest >= 0 && isClear(wanted, kept)) return 0;
    // A nearest free place lies just above or just below one of them, or as high as it may go.
    std::vector<float> moves;
    if (std::isfinite(highest)) moves.push_back(highest);
    for (const Rect& other : kept) {
        moves.push_back(other.top() - wanted.bottom());
        moves.push_back(other.bottom() - wanted.top());
    }
    std::erase_if(moves, [highest](float move) { return move > highest; });
    std::ranges::sort(moves, [](float one, float other) {
        return std::abs(one) != std::abs(other) ? std::abs(one) < std::abs(other) : one > other;
    });
    for (const float move : moves) {
        // The moves are sorted by length, so those after this one are too far as well.
        if (std::abs(move) > farthest) break;
        Rect place = wanted;
        place.origin.y += move;
        if (isClear(place, kept)) return move;
    }
    return std::nullopt;
}
