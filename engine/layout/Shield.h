// Dims what lies beneath a pop-up and keeps touches from it.
#pragma once

#include "engine/controls/Tappable.h"

namespace engine {

/// A control, so that a tap beside the pop-up can close it. Black, and unseen until given an opacity.
class Shield : public Tappable {
public:
    Shield();

    bool onWheel(Point location, float) override { return isEnabled() && isHitBy(location); }
    bool keepsTouchesFromBeneath(Point location) const override {
        return isEnabled() && swallowsTouches() && isHitBy(location);
    }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void showState() override {}
};

}  // namespace engine
