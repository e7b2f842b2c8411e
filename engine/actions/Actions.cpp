/*
 * Runs effects that take no time and combines actions in a row, side by side or in laps. A
 * composite starts its children from onStart() or when their turn comes, and advance() returns the
 * time it did not use. Sequence and Repeat feed that leftover to the next step or lap, so no time
 * is lost between them. Where no opposite exists, reversed() returns null, which the composites
 * pass up until reverse() replaces it.
 */
#include "engine/actions/Actions.h"

#include "engine/core/Log.h"

namespace engine::actions {
namespace {

using ActionList = std::vector<Ref<Action>>;

/// None when one of them has no opposite.
std::optional<ActionList> oppositesOf(const ActionList& actions) {
    // Walks backwards, because undoing A then B means undoing B first. One null opposite voids the
    // whole list, so nothing is reversed by halves.
    ActionList opposites;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        opposites.push_back((*action)->reversed());
        if (!opposites.back()) return std::nullopt;
    }
    return opposites;
}

class Instant : public Action {
public:
    using Effect = std::function<void(Node&)>;

    explicit Instant(Effect effect, Effect opposite = {})
        : effect_(std::move(effect)), opposite_(std::move(opposite)) {}

    bool isDone() const override { return done_; }
    bool isInstant() const override { return true; }
    Ref<Action> reversed() const override { return opposite_ ? make<Instant>(opposite_, effect_) : nullptr; }

    float advance(float seconds) override {
        // Marked done before the effect runs, so code called by the effect already sees a finished
        // action. All of `seconds` is returned, since none was spent.
        done_ = true;
        effect_(*getTarget());
        return seconds;
    }

private:
    void onStart() override { done_ = false; }

    Effect effect_;
    Effect opposite_;
    bool done_ = false;
};

class Sequence : public Action {
public:
    explicit Sequence(ActionList steps) : steps_(std::move(steps)) {}

    bool isDone() const override { return current_ + 1 == steps_.size() && steps_.back()->isDone(); }

    Ref<Action> reversed() const override {
        const auto opposites = oppositesOf(steps_);
        return opposites ? sequence(*opposites) : nullptr;
    }

    float advance(float seconds) override {
        seconds = steps_[current_]->advance(seconds);
        // Several steps may finish in one frame. If a step needs 0.2 seconds and gets 0.25, the
        // remaining 0.05 goes to the next one, which starts only now and so finds the node as the
        // last step left it.
        while (steps_[current_]->isDone() && current_ + 1 < steps_.size()) {
            // current_ stays on the finished step, so isDone() remains false and an enclosing
            // Sequence does not move on either.
            if (isStopped() && !steps_[current_ + 1]->isInstant()) return 0;
            Action* next = steps_[++current_];
            next->start(getTarget(), this);
            seconds = next->advance(seconds);
        }
        return seconds;
    }

private:
    void onStart() override {
        current_ = 0;
        steps_.front()->start(getTarget(), this);
    }

    ActionList steps_;
    size_t current_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(ActionList parts) : parts_(std::move(parts)) {}

    bool isDone() const override {
        return std::ranges::all_of(parts_, [](const Ref<Action>& part) { return part->isDone(); });
    }

    Ref<Action> reversed() const override {
        const auto opposites = oppositesOf(parts_);
        return opposites ? spawn(*opposites) : nullptr;
    }

    float advance(float seconds) override {
        // Each unfinished part gets the full time, and the smallest leftover counts. With 0.6
        // seconds for parts needing 0.3 and 0.5, the leftovers are 0.3 and 0.1, so 0.1 is
        // returned.
        float left = seconds;
        for (const Ref<Action>& part : parts_) {
            if (isStopped()) return 0;
            if (!part->isDone()) left = std::min(left, part->advance(seconds));
        }
        return left;
    }

private:
    void onStart() override {
        for (const Ref<Action>& part : parts_) part->start(getTarget(), this);
    }

    ActionList parts_;
};

class Repeat : public Action {
public:
    /// Without a count it never ends.
    Repeat(Ref<Action> inner, std::optional<int> times) : inner_(std::move(inner)), times_(times) {}

    // lap_ is 1 during the first lap. An empty times_ never equals a number, so an endless Repeat
    // is never done.
    bool isDone() const override { return lap_ == times_ && inner_->isDone(); }

    Ref<Action> reversed() const override {
        const Ref<Action> inner = inner_->reversed();
        return inner ? make<Repeat>(inner, times_) : nullptr;
    }

    float advance(float seconds) override {
        // An endless lap that used no time leaves the loop below already finished; its successor
        // starts here, a frame later.
        if (inner_->isDone()) startLap();
        float left = inner_->advance(seconds);
        while (inner_->isDone() && !isDone()) {
            // Endless laps that take no time get one turn a frame.
            if (isStopped() || (!times_ && left >= seconds)) return 0;
            seconds = left;
            startLap();
            left = inner_->advance(seconds);
        }
        return left;
    }

private:
    void onStart() override {
        lap_ = 0;
        startLap();
    }

    void startLap() {
        ++lap_;
        inner_->start(getTarget(), this);
    }

    Ref<Action> inner_;
    std::optional<int> times_;
    int64_t lap_ = 0;
};

Ref<Action> nothing() {
    return call([] {});
}

Ref<Action> setVisible(bool visible) {
    return make<Instant>([=](Node& node) { node.setVisible(visible); },
                         [=](Node& node) { node.setVisible(!visible); });
}

}  // namespace

Ref<Action> call(std::function<void()> function) {
    const Instant::Effect effect = [function = std::move(function)](Node&) {
        if (function) function();
    };
    // The function is its own opposite, so a sequence with calls or nothing() in it stays
    // reversible.
    return make<Instant>(effect, effect);
}

Ref<Action> show() {
    return setVisible(true);
}

Ref<Action> hide() {
    return setVisible(false);
}

Ref<Action> place(Point position) {
    return make<Instant>([=](Node& node) { node.setPosition(position); });
}

Ref<Action> removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    // Sequence reads its first and last step unchecked, so it must never be empty.
    if (steps.empty()) return nothing();
    return make<Sequence>(std::move(steps));
}

Ref<Action> spawn(std::vector<Ref<Action>> parts) {
    if (parts.empty()) return nothing();
    return make<Spawn>(std::move(parts));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // Starting makes lap_ 1 at once, so a count of 0 would never be matched and the action would
    // never end.
    if (times <= 0) return nothing();
    return make<Repeat>(std::move(action), times);
}

Ref<Action> forever(Ref<Action> action) {
    return make<Repeat>(std::move(action), std::nullopt);
}

Ref<Speed> speed(Ref<Action> action, float factor) {
    return make<Speed>(std::move(action), factor);
}

Ref<Action> reverse(const Ref<Action>& action) {
    const Ref<Action> opposite = action->reversed();
    return verify(opposite, "this action cannot be reversed") ? opposite : nothing();
}

Ref<Action> tagged(int tag, Ref<Action> action) {
    action->setTag(tag);
    return action;
}

}  // namespace engine::actions
