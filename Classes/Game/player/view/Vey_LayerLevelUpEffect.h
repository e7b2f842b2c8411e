// The three seconds' show of a level break, under which the raised attributes rise one after another.
#pragma once

#include <map>

#include "Game/ui/view/Zan_LayerWindow.h"

/// It takes no touches, and removes itself.
class Vey_LayerLevelUpEffect : public Zan_LayerWindow {
public:
    /// By attribute id.
    using Gains = std::map<int16_t, int64_t>;

    Vey_LayerLevelUpEffect(int8_t breakKind, const Gains& gains);

private:
    void bind(LayoutBinder& layout) override;
    void showGains(const Gains& gains);

    Member<Node> lines_;
};
