#include "Game/ui/view/Vey_LayerFunctionRule.h"

#include "Game/ui/view/Vey_FunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/scene/Director.h"

Vey_LayerFunctionRule::Vey_LayerFunctionRule(int ruleType) {
    loadLayout("ccbfiles/gui_function_rule.ccbi");
    setRuleType(ruleType);
}

void Vey_LayerFunctionRule::bind(LayoutBinder& layout) {
    layout.member("m_pNodeRule", ruleArea_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerFunctionRule::setRuleType(int ruleType) {
    const Ref<Node> rule =
        Vey_FunctionRule::getInstance()->craeteRuleNodeByType(ruleType, ruleArea_->getContentSize());
    if (!rule) return;
    ruleArea_->removeAllChildren();
    addCentered(*ruleArea_, rule);
}

void showFunctionRule(int ruleType) {
    constexpr int zOrder = 6;
    if (Scene* scene = engine::runningScene()) scene->addChild(make<Vey_LayerFunctionRule>(ruleType), zOrder);
}
