// Offers each new touch to the listening layers in turn, and sends the rest of it to those that claim it.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class TouchDispatcher {
public:
    /// Puts the layer ahead of the others of its priority, also when it already listens.
    void add(Layer* layer);
    /// The touches that the layer holds are cancelled at their next event.
    void remove(Layer* layer);

    void begin(int id, Point location);
    void move(int id, Point location);
    void end(int id, Point location);
    void cancel(int id);
    void cancelAll();
    void turnWheel(Point location, float notches);
    /// The layers that have claimed a finger which is still down.
    std::vector<Layer*> claimants(int id) const;
    /// Whether a finger is down.
    bool holdsAnyTouch() const { return !fingers_.empty(); }

private:
    struct Claim {
        Weak<Layer> layer;
        bool revoked = false;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Handler = void (Layer::*)(const Touch&);

    void offerToAncestors(const Layer& swallower, Finger& finger);
    bool listens(const Layer* layer) const { return places_.contains(layer); }
    std::vector<Ref<Layer>> copyListeners() const;
    /// Calls the claimants of a finger; one that has stopped listening is cancelled instead.
    void deliver(int id, std::optional<Point> location, Handler handler, bool isLast);

    /// By priority, then the latest first: a window of thousands of rows adds and removes each in a step
    /// that does not grow with the others.
    using Place = std::pair<int, int64_t>;
    std::map<Place, Layer*> listeners_;
    std::unordered_map<const Layer*, Place> places_;
    int64_t lastTurn_ = 0;
    std::map<int, Finger> fingers_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
