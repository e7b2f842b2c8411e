// What menu items and buttons share: they can be pressed, disabled and selected, and call back on a tap.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// Anchored at its centre. Inside a scroll view, a touch that turns into a drag is no tap.
class Tappable : public Layer {
public:
    using Handler = std::function<void(Node* sender)>;
    using ClickSoundHook = std::function<void(const Tappable& sender)>;

    /// The one hook that plays the click of every control.
    static void setClickSoundHook(ClickSoundHook hook);

    /// Without a handler the control is a shield: it takes touches and does nothing.
    void setOnTap(Handler handler) {
        onTap_ = std::move(handler);
        markChanged();
    }
    bool hasTapHandler() const { return static_cast<bool>(onTap_); }
    /// Clicks and calls the handler as a tap does, unless disabled.
    void activate();

    /// A disabled control lets touches pass.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// A lasting mark, as on the current tab. Neither taps nor disabling change it.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isPressed() const { return pressed_; }
    void setZoomsOnPress(bool zooms) {
        zoomsOnPress_ = zooms;
        markChanged();
    }

    /// The name under which a layout asked its owner for the handler.
    const std::string& getSelector() const { return selector_; }
    void setSelector(std::string selector) { selector_ = std::move(selector); }
    /// The control's own click; empty for the usual one.
    const std::string& getSound() const { return sound_; }
    void setSound(std::string file) { sound_ = std::move(file); }

    // An owner may forward touches to these, also while the control's own touches are switched off.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onExit() override;
    void visit(Renderer& renderer, const Transform& parent) override;

protected:
    /// As large as it is drawn while pressed.
    Rect drawnArea(const Rect& children) const override;
    Tappable();

    /// The control was enabled, selected or pressed, or ceased to be.
    virtual void showState() = 0;
    /// Runs on a tap, ahead of the handler.
    virtual void onActivated() {}
    /// Puts a child in the place of the one in the slot. Either may be null.
    void replacePart(Ref<Node>& slot, Ref<Node> part, int zOrder);
    /// Centres a part in the control, moved by the offset.
    void center(Node& part, Point offset = {}) const;

private:
    void setPressed(bool pressed);
    void letGo();

    Handler onTap_;
    std::string selector_;
    std::string sound_;
    std::optional<int> finger_;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
    bool zoomsOnPress_ = true;
};

}  // namespace engine
