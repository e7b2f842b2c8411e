// Offers each new touch to the listening layers in turn, and sends the rest of it to those that claim it.
#pragma once

#include <map>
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
    bool listens(const Layer* layer) const;
    std::vector<Ref<Layer>> copyListeners() const { return {listeners_.begin(), listeners_.end()}; }
    /// Calls the claimants of a finger; one that has stopped listening is cancelled instead.
    void deliver(int id, std::optional<Point> location, Handler handler, bool isLast);

    std::vector<Layer*> listeners_;
    std::map<int, Finger> fingers_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
