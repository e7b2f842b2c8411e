// The race's rules in full, from the race table's help text.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_PerfectRaceInterface;

class Vey_LayerPerfectRaceRule : public Zan_LayerWindow {
public:
    Vey_LayerPerfectRaceRule();

    bool setDataSource(Vey_PerfectRaceInterface* race) { return race != nullptr; }
    /// Read once, with its braces turned into the markup's brackets.
    static const std::string& getRuleString();
    void setRuleString(std::string_view text);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> rule_;
};
