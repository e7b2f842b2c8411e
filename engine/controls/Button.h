// A button with a stretched background and a title, each of which may differ by state.
#pragma once

#include <array>

#include "engine/controls/Tappable.h"
#include "engine/nodes/Label.h"

namespace engine {

enum class ButtonState { normal, highlighted, disabled, selected };

/// What a state lacks comes from the normal state; a disabled button is then greyed: a picture of the
/// package loses its colour, anything else is darkened. `setTouchEnabled(false)` makes it untouchable
/// without changing its looks.
class Button : public Tappable {
public:
    Button();

    /// The title now shown.
    const std::string& getTitle() const;
    /// One title for every state.
    void setTitle(std::string title);
    void setTitle(ButtonState state, std::string title);
    void setTitleColor(Color color) { setTitleColor(ButtonState::normal, color); }
    void setTitleColor(ButtonState state, Color color);
    /// For the font and the outline. A title too wide for the button is scaled down.
    Label* getTitleLabel() const { return title_; }
    /// Moves the title off the centre, as for an icon beside it.
    void setTitleOffset(Point offset);

    /// A background, usually a nine-patch, is given the button's size. A button that has no size yet
    /// takes that of its first background.
    void setBackground(ButtonState state, Ref<Node> background);
    Node* getBackground(ButtonState state) const;

    /// Drawn as disabled while it still takes taps, for a control that answers why it can do nothing.
    void setGreyed(bool greyed);
    bool isGreyed() const { return greyed_; }

    void setContentSize(Size size) override;
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;

private:
    struct Look {
        std::optional<std::string> title;
        std::optional<Color> titleColor;
        Ref<Node> background;
    };

    void showState() override;
    void showBackground(ButtonState state);
    /// The normal background without its colour, made when first needed; null when it is no picture of
    /// the package.
    Node* greyLook();
    void showTitle(ButtonState state);
    ButtonState currentState() const;
    Look& look(ButtonState state) { return looks_[static_cast<size_t>(state)]; }

    std::array<Look, 4> looks_;
    Ref<Node> grey_;
    Ref<Label> title_;
    Point titleOffset_;
    bool greyed_ = false;
};

}  // namespace engine
