#include "desktop/BackKey.h"

#include "Game/ui/view/BackTrail.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/Keyboard.h"
#include "engine/layout/Shield.h"
#include "engine/scene/Director.h"

namespace desktop {

bool pressBackKey() {
    if (engine::keyboard().getFocus()) {
        engine::keyboard().close();
        return true;
    }
    // From the front: the first window that takes the key, or the first close button, unless a pop-up's
    // shield keeps what lies behind it out of reach. A tap beside such a pop-up may close it.
    for (engine::Node* node : Screen().frontFirst()) {
        if (auto* window = dynamic_cast<Zan_LayerWindow*>(node); window && window->onBackKey()) return true;
        auto* control = dynamic_cast<engine::Tappable*>(node);
        if (!control || !control->isEnabled()) continue;
        const bool closes = BackTrail::isCloseButton(*control);
        const engine::Rect window{{}, engine::windowSize()};
        const bool shields =
            dynamic_cast<engine::Shield*>(control) && node->getWorldBounds().intersection(window) == window;
        if ((closes || shields) && control->hasTapHandler()) {
            control->activate();
            return true;
        }
        // The window of the pop-up may still take the key.
        if (shields) {
            auto* owner = node->findAncestor<Zan_LayerWindow>();
            return owner && owner->onBackKey();
        }
    }
    return false;
}

}  // namespace desktop
