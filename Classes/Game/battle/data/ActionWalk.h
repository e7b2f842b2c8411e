// The way through a record's actions: which comes next, in which turn, and after what pause.
#pragma once

#include "Common/Singleton.h"
#include "Game/battle/data/FightRecord.h"

/// The pauses of "xml/actiontime.xml", by the types of two actions that follow each other.
class ActionDelays : public Singleton<ActionDelays> {
public:
    ActionDelays();

    /// In seconds; 0 for a pair that is not listed, and when either action is null.
    float between(const Zan_Action* first, const Zan_Action* second) const;

private:
    std::map<std::pair<int, int>, float> seconds_;
};

class ActionWalk {
public:
    explicit ActionWalk(std::vector<p_action> actions = {}) : actions_(std::move(actions)) {}

    bool isDone() const { return next_ == actions_.size(); }
    /// Whether the next action is a talent or passive one, which plays before the battle starts.
    bool isAtOpeningAction() const;
    /// From 1; the first turn marker does not change it.
    int turn() const { return std::max(markers_, 1); }

    /// Passes the turn markers and moves beyond the action behind them. Null when there is none.
    const p_action* take();
    /// The seconds from the action taken last to the next one.
    float pause() const { return pause_; }

private:
    bool isMarker(size_t index) const;

    std::vector<p_action> actions_;
    size_t next_ = 0;
    int markers_ = 0;
    float pause_ = 0;
};
