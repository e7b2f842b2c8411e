// Unseen shields that keep touches from a band of the screen, centred across it.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Layer.h"

class Vey_LayerShielding : public Layer {
public:
    /// Leaves the bottom free: one and a half times what the height falls short of the window's.
    static Ref<Vey_LayerShielding> create(float width, float height);
    /// Leaves as much free at the top, for the role header, as at the bottom, for the command bar.
    static Ref<Vey_LayerShielding> createExceptRoleInfoAndCommand(float width, float height);

    Vey_LayerShielding(Size size, float top);

    bool onTouchBegan(const Touch& touch) override { return band_->isHitBy(touch.location); }

private:
    Node* band_;
};
