#include "desktop/BackKey.h"

#include "desktop/journey/Screen.h"
#include "engine/controls/Button.h"
#include "engine/controls/Keyboard.h"
#include "engine/nodes/Sprite.h"

namespace desktop {
namespace {

/// The theme gives every window's close and back buttons these pictures, whatever their selectors.
bool closesAWindow(const engine::Tappable& control) {
    const auto* button = dynamic_cast<const engine::Button*>(&control);
    const auto* face =
        button ? dynamic_cast<const engine::Sprite*>(button->getBackground(engine::ButtonState::normal))
               : nullptr;
    if (!face || !face->getFrame()) return false;
    const std::string& picture = face->getFrame()->getName();
    return picture == "close.png" || picture == "back.png";
}

}  // namespace

bool pressBackKey() {
    if (engine::keyboard().getFocus()) {
        engine::keyboard().close();
        return true;
    }
    // In drawing order, so the last is in front; those behind a pop-up's shield are left out.
    const std::vector<engine::Tappable*> controls = Screen().controls();
    const auto closer =
        std::ranges::find_if(controls.rbegin(), controls.rend(),
                             [](const engine::Tappable* control) { return closesAWindow(*control); });
    if (closer == controls.rend()) return false;
    (*closer)->activate();
    return true;
}

}  // namespace desktop
