// "xml/function_rule.xml": the help text of each feature, as the rule window shows it.
#pragma once

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Vey_RuleData {
    int type = 0;
    bool richText = false;
    std::string content;

    void init(const Zan_XmlNode& node);
};

class Vey_FunctionRule : public Singleton<Vey_FunctionRule> {
public:
    Vey_FunctionRule();

    /// The first of that type, or null.
    const Vey_RuleData* getRuleByType(int type) const;
    /// The text fitted to the size; null when the type has no rule.
    Ref<Node> craeteRuleNodeByType(int type, Size size) const;

private:
    std::vector<Vey_RuleData> rules_;
};
