// An on/off switch: a track for each side, a caption on it, and a thumb at one end.
#pragma once

#include "engine/controls/Tappable.h"
#include "engine/nodes/Label.h"

namespace engine {

/// A tap flips it and then calls the tap handler.
class Switch : public Tappable {
public:
    Switch();

    bool isOn() const { return on_; }
    /// Calls no handler.
    void setOn(bool on);

    // The mask lies behind the tracks. Both are given the switch's size; a switch that has no size yet
    // takes that of the first.
    void setMaskImage(Ref<Node> image);
    void setOnImage(Ref<Node> image);
    void setOffImage(Ref<Node> image);
    void setThumbImage(Ref<Node> image);
    Label* getOnLabel() const { return onLabel_; }
    Label* getOffLabel() const { return offLabel_; }

    void setContentSize(Size size) override;

private:
    void showState() override;
    void onActivated() override { setOn(!on_); }
    void replaceTrack(Ref<Node>& slot, Ref<Node> image, int zOrder);

    Ref<Node> mask_;
    Ref<Node> onTrack_;
    Ref<Node> offTrack_;
    Ref<Node> thumb_;
    Ref<Label> onLabel_;
    Ref<Label> offLabel_;
    bool on_ = false;
};

}  // namespace engine
