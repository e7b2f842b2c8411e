// Windows that a sideways swipe flips. They see a touch after the controls, and never keep it from others.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"

/// Turns a touch into a flip: a swipe to the right flips left.
class Vey_FlipDelegate {
public:
    virtual void onFlipLeft() = 0;
    virtual void onFlipRight() = 0;

    /// A swipe must be wider than this.
    float getDelta() const { return delta_; }
    void setDelta(float width) { delta_ = width; }

protected:
    ~Vey_FlipDelegate() = default;

    static void watchTouches(Layer& window);
    /// False when the touch was too short.
    bool flipBy(const Touch& touch);

private:
    float delta_ = 0;
};

/// A touch area, to be given a size and a place. A tap on it counts as a flip to the left.
class Vey_LayerFlipWindow : public Zan_LayerWindow, public Vey_FlipDelegate {
public:
    explicit Vey_LayerFlipWindow(float delta);

    /// Pass both through `guarded(this, ...)`.
    void setCallBack(std::function<void()> onLeft, std::function<void()> onRight);

    void onFlipLeft() override;
    void onFlipRight() override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::function<void()> onLeft_;
    std::function<void()> onRight_;
};

/// The base of a feature window that a swipe anywhere flips.
class Vey_LayerFlipFunctionWnd : public Vey_FunctionMainWnd, public Vey_FlipDelegate {
public:
    void onTouchEnded(const Touch& touch) override { flipBy(touch); }

protected:
    Vey_LayerFlipFunctionWnd() { watchTouches(*this); }
};
