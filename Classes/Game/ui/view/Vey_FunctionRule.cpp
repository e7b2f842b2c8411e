#include "Game/ui/view/Vey_FunctionRule.h"

#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Layer.h"

void Vey_RuleData::init(const Zan_XmlNode& node) {
    node.read("functionType", type).read("richText", richText).read("content", content);
}

Vey_FunctionRule::Vey_FunctionRule() {
    if (const auto root = Zan_XmlFile::readNodesFromFile("xml/function_rule.xml", "Rules")) {
        rules_ = root->rows<Vey_RuleData>("Rule");
    } else {
        logError("[Error]:Load rule config failed");
    }
}

const Vey_RuleData* Vey_FunctionRule::getRuleByType(int type) const {
    return findBy(rules_, &Vey_RuleData::type, type);
}

Ref<Node> Vey_FunctionRule::craeteRuleNodeByType(int type, Size size) const {
    const Vey_RuleData* rule = getRuleByType(type);
    if (!rule) return nullptr;
    if (rule->richText) return NSGameHelper::createRichBox(rule->content, size, true);
    return NSGameHelper::createLabelText(rule->content, size);
}
