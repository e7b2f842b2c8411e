#include "desktop/BackKey.h"

#include <algorithm>
#include <vector>

#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/ui/view/BackTrail.h"
#include "Game/ui/view/Zan_LayerTutorial.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/Button.h"
#include "engine/controls/Keyboard.h"
#include "engine/layout/Shield.h"
#include "engine/scene/Director.h"

namespace desktop {

BackKeyUse pressBackKey() {
    if (engine::keyboard().getFocus()) {
        engine::keyboard().close();
        return {true};
    }
    // From the front: the first window that takes the key, or the first close control, unless a pop-up's
    // shield keeps what lies behind it out of reach. A tap beside such a pop-up may close it, and a pop-up
    // whose only way out is one control takes the key as that control.
    std::vector<engine::Tappable*> inFront;
    for (engine::Node* node : Screen().frontFirst()) {
        if (auto* window = dynamic_cast<Zan_LayerWindow*>(node); window && window->onBackKey())
            return {true, window};
        if (auto* fight = dynamic_cast<Vey_LayerFightScene*>(node); fight && fight->onBackKey())
            return {true, fight};
        // The guide's pointer covers all but the control that it points at, and the key reaches no further.
        if (dynamic_cast<Zan_LayerTutorial*>(node) || node->findAncestor<Zan_LayerTutorial>()) return {};
        auto* control = dynamic_cast<engine::Tappable*>(node);
        if (!control || !BackTrail::isUsable(*control)) {
            // A shield without a handler still keeps what lies behind it out of reach.
            if (!control || !dynamic_cast<engine::Shield*>(control)) continue;
        }
        const engine::Rect window{{}, engine::windowSize()};
        const bool shields =
            dynamic_cast<engine::Shield*>(control) && node->getWorldBounds().intersection(window) == window;
        if ((BackTrail::isCloseButton(*control) || shields) && control->hasTapHandler() &&
            BackTrail::isUsable(*control)) {
            control->activate();
            return {true};
        }
        // The window of the pop-up may still take the key.
        if (shields) {
            auto* owner = node->findAncestor<Zan_LayerWindow>();
            if (owner && owner->onBackKey()) return {true, owner};
            // Its buttons are its ways out; pictures that show what they are do not close it.
            engine::Tappable* only = nullptr;
            for (engine::Tappable* shown : inFront) {
                if (!owner || !dynamic_cast<engine::Button*>(shown) ||
                    shown->findAncestor<Zan_LayerWindow>() != owner)
                    continue;
                if (only) return {};
                only = shown;
            }
            if (!only) return {};
            only->activate();
            return {true};
        }
        if (control->hasTapHandler() && std::ranges::find(inFront, control) == inFront.end())
            inFront.push_back(control);
    }
    return {};
}

}  // namespace desktop
