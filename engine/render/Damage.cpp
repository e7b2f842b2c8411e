#include "engine/render/Damage.h"

namespace engine {
namespace {

/// Each box is drawn over every batch of the frame, so a few large ones cost less than many small ones.
constexpr size_t mostBoxes = 8;
/// Past this share of the screen, drawing it whole at once costs less than box by box.
constexpr float mostCovered = 0.5f;
/// Around what changed: a smoothed edge, and a rounding of the transform, may reach a pixel farther.
constexpr float margin = 1;

float area(const Rect& box) {
    return box.size.width * box.size.height;
}

/// The box in whole pixels that holds it and its margin.
Rect outward(const Rect& box) {
    const Point low{std::floor(box.left() - margin), std::floor(box.bottom() - margin)};
    const Point high{std::ceil(box.right() + margin), std::ceil(box.top() + margin)};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Whether the boxes overlap or share an edge, and so are drawn as well as one.
bool meets(const Rect& a, const Rect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() && b.bottom() <= a.top();
}

}  // namespace

void Damage::reset(Rect screen) {
    screen_ = screen;
    boxes_.clear();
    whole_ = false;
}

void Damage::add(Rect box) {
    if (whole_) return;
    box = outward(box).intersection(screen_);
    if (box.empty()) return;
    // Joined with what it meets, and then what the join meets, so that no two boxes overlap.
    for (auto met = boxes_.begin(); met != boxes_.end();) {
        if (!meets(*met, box)) {
            ++met;
            continue;
        }
        box = box.united(*met);
        boxes_.erase(met);
        met = boxes_.begin();
    }
    if (boxes_.size() == mostBoxes) {
        // With the box whose join grows least.
        const auto growth = [&](const Rect& other) { return area(other.united(box)) - area(other); };
        const auto nearest = std::ranges::min_element(boxes_, {}, growth);
        const Rect joined = nearest->united(box);
        boxes_.erase(nearest);
        return add(joined);
    }
    boxes_.push_back(box);
    float covered = 0;
    for (const Rect& each : boxes_) covered += area(each);
    if (covered > mostCovered * area(screen_)) {
        whole_ = true;
        boxes_.clear();
    }
}

}  // namespace engine
