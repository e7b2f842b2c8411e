// Plays the named timelines of one layout file, one at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Timeline;

/// Time passes while the layout's root is running; cleaning the root up stops the timeline.
class Timelines : public Object {
public:
    static constexpr std::string_view defaultName = "Default Timeline";

    /// Those of the file whose root the node is (also an included file), or null.
    static Timelines* of(const Node* root);

    Timelines(Node* root, std::vector<Timeline> timelines);
    ~Timelines() override;

    /// Shows the timeline's first moment at once. It completes in a later frame, even when it is
    /// empty or missing; the one it interrupts does not.
    void play(std::string_view name);
    /// Leaves the nodes as they are, and does not complete.
    void stop();

    bool has(std::string_view name) const;
    /// Seconds; 0 for a missing timeline.
    float getDuration(std::string_view name) const;
    /// Empty when none runs, as inside the completion callback.
    std::string getRunningName() const;
    const std::string& getLastCompletedName() const { return lastCompleted_; }

    /// Called whenever a timeline, or a lap of a looping one, ends. The callback may replace itself,
    /// remove the root, or play a timeline, which then takes the place of the chained one.
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

private:
    void start(std::string name, float elapsed);
    void advance(float seconds);
    void complete(float overrun);

    Weak<Node> root_;
    std::vector<Timeline> timelines_;
    /// The one whose values the nodes show; it may have ended.
    Timeline* shown_ = nullptr;
    std::string running_;
    std::string lastCompleted_;
    std::function<void()> onComplete_;
    float elapsed_ = 0;
    /// Counts the calls of play and stop, so that a completion can tell that its callback made one.
    unsigned requests_ = 0;
};

}  // namespace engine
