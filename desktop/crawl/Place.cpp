/*
 * Derives the place that follows a step and answers questions about journey steps, which are plain
 * strings told apart by their first words. The taps, waits, pushes and held replies share one
 * path, so the counting functions skip those that are no taps.
 */
#include "desktop/crawl/Place.h"

#include <algorithm>
#include <ranges>

namespace desktop::crawl {

Place placeAfter(const Place& place, int64_t stood) {
    // The choice, doors and tap counts start empty; the caller fills in what the step brought.
    Place next{place.opening, place.path, {}, place.hours};
    next.inRounds = place.inRounds;
    next.stoodAt = place.stoodAt;
    // The path does not hold the new step yet: after 3 steps and 40 frames this adds (3, 40).
    next.stoodAt.emplace_back(place.path.size(), stood);
    return next;
}

bool holdsTheChooser(const Choice& choice, const Act& act) {
    return act.plainKey != choice.row && std::ranges::any_of(act.windows, [&](const std::string& window) {
               return window != "Zan_LayerWindow" &&
                      std::ranges::find(choice.windows, window) != choice.windows.end();
           });
}

bool holdsReplies(std::string_view step) {
    return step.starts_with("hold replies") || step.starts_with("release replies");
}

size_t tapsIn(const std::vector<std::string>& steps) {
    return static_cast<size_t>(std::ranges::count_if(steps, [](const std::string& step) {
        return !step.starts_with("wait ") && !step.starts_with("push ") && !holdsReplies(step);
    }));
}

size_t timesAtTheEnd(const std::vector<std::string>& path, const std::string& step) {
    size_t times = 0;
    for (const std::string& earlier : std::views::reverse(path)) {
        if (earlier.starts_with("wait ") || holdsReplies(earlier)) continue;
        // The first different step ends the count: "tap a", "tap b", "wait 5", "tap b" gives 2 for
        // "tap b".
        if (earlier != step) break;
        ++times;
    }
    return times;
}

size_t tapAmong(const std::vector<std::string>& steps, const std::string& tap) {
    const auto found = std::ranges::find(steps, tap);
    return static_cast<size_t>(found != steps.end() ? found - steps.begin() : std::ssize(steps) - 1);
}

std::string joined(const std::vector<std::string>& words, std::string_view between) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
    return text;
}

std::vector<std::string> without(const std::vector<std::string>& some,
                                 const std::vector<std::string>& others) {
    std::vector<std::string> left;
    for (const std::string& one : some) {
        // One match removes every copy: {a, a, b} without {a} leaves {b}. The rest keep their
        // order and repeats.
        if (std::ranges::find(others, one) == others.end()) left.push_back(one);
    }
    return left;
}

}  // namespace desktop::crawl
