/*
 * Runs one timeline at a time off a single per-frame timer on the root node. start puts the
 * previous timeline's values back, has the new tracks note their starting values and shows the
 * first moment; advance adds up the frames' seconds, and complete reports the end and starts the
 * chained timeline. A timeline that has ended stays in shown_, so its values can still be put back
 * by the next start.
 */
#include "engine/layout/Timelines.h"

#include "engine/core/Log.h"
#include "engine/layout/KeptArrangement.h"
#include "engine/layout/Track.h"

namespace engine {
namespace {

constexpr std::string_view timerName = "timeline";

auto* findByName(auto& timelines, std::string_view name) {
    const auto found = std::ranges::find(timelines, name, &Timeline::name);
    return found == timelines.end() ? nullptr : &*found;
}

}  // namespace

// A kept arrangement answers first; without one, an attachment of another type gives null.
Timelines* Timelines::of(const Node* root) {
    if (const layout::KeptArrangement* kept = layout::KeptArrangement::of(root)) return kept->timelines();
    return root ? dynamic_cast<Timelines*>(root->getAttachment()) : nullptr;
}

Timelines::Timelines(Node* root, std::vector<Timeline> timelines)
    : root_(root), timelines_(std::move(timelines)) {}

Timelines::~Timelines() = default;

void Timelines::play(std::string_view name) {
    // Code plays the default timeline of any file, whether it moves or not.
    if (!has(name) && name != defaultName) logError("missing timeline \"{}\"", name);
    start(std::string(name), 0);
}

void Timelines::stop() {
    ++requests_;
    running_.clear();
    if (root_) root_->timers().cancel(timerName);
}

bool Timelines::has(std::string_view name) const {
    return findByName(timelines_, name) != nullptr;
}

float Timelines::getDuration(std::string_view name) const {
    const Timeline* timeline = findByName(timelines_, name);
    return timeline ? timeline->length : 0;
}

std::string Timelines::getRunningName() const {
    return root_ && root_->timers().isScheduled(timerName) ? running_ : std::string();
}

void Timelines::start(std::string name, float elapsed) {
    stop();
    if (!root_) return;
    // Goes before begin, or the new tracks would note half-animated values as the ones to come
    // back to.
    if (shown_) {
        for (Track& track : shown_->tracks) track.restore();
    }
    shown_ = findByName(timelines_, name);
    running_ = std::move(name);
    elapsed_ = elapsed;
    if (shown_) {
        // A loop of its own, so that each track notes its value before another track of this
        // timeline writes.
        for (Track& track : shown_->tracks) track.begin();
        for (Track& track : shown_->tracks) track.show(std::min(elapsed, shown_->length));
    }
    root_->timers().everyFrame(timerName, [this](float seconds) { advance(seconds); });
}

void Timelines::advance(float seconds) {
    elapsed_ += seconds;
    const float length = shown_ ? shown_->length : 0;
    if (shown_) {
        for (Track& track : shown_->tracks) track.show(std::min(elapsed_, length));
    }
    // With a length of 2 and 4.5 seconds elapsed, 0.5 carries over and the extra lap is dropped. A
    // length of 0 completes in the first frame.
    if (elapsed_ >= length) complete(length > 0 ? std::fmod(elapsed_, length) : 0);
}

void Timelines::complete(float overrun) {
    // The callback may remove the root, so both are held until this returns.
    const Ref<Timelines> alive(this);
    const Ref<Node> root = root_.get();
    const std::string next = shown_ ? shown_->next : std::string();
    lastCompleted_ = std::exchange(running_, {});

    // The timer runs on through the callback, so that a clean-up of the root shows afterwards.
    const unsigned requestsBefore = requests_;
    // Runs a copy, because the callback may replace onComplete_ while it executes.
    if (const auto callback = onComplete_) callback();
    if (requests_ != requestsBefore || !root->timers().isScheduled(timerName)) return;

    if (next.empty()) return stop();
    start(next, overrun);
}

}  // namespace engine
