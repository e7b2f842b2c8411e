// Dims what lies beneath a pop-up and keeps touches from it.
#pragma once

#include "engine/controls/Tappable.h"

namespace engine {

/// A control, so that a tap beside the pop-up can close it. Half-transparent black to begin with.
class Shield : public Tappable {
public:
    Shield();

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void showState() override {}
};

}  // namespace engine
