// The pop-up with a feature's help text: `pushLayer(make<Vey_LayerFunctionRule>(715), Push::onTop)`.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerFunctionRule : public Zan_LayerWindow {
public:
    explicit Vey_LayerFunctionRule(int ruleType);

    /// A type without a rule changes nothing.
    void setRuleType(int ruleType);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> ruleArea_;
};

/// Opens it over the running scene.
void showFunctionRule(int ruleType);
