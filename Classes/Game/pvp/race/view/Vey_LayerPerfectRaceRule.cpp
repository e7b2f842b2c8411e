/*
 * Fills the window with the help text of the race table, taken from xml/race.xml on first use and
 * kept until the program ends. The text is drawn into rule_, so the constructor loads the layout
 * before it sets the text.
 */
#include "Game/pvp/race/view/Vey_LayerPerfectRaceRule.h"

#include "Common/xml/Zan_XmlFile.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/RichBox.h"

Vey_LayerPerfectRaceRule::Vey_LayerPerfectRaceRule() {
    loadLayout("ccbfiles/gui_kingrace_help.ccbi");
    setRuleString(getRuleString());
}

void Vey_LayerPerfectRaceRule::bind(LayoutBinder& layout) {
    layout.member("node_rule", rule_);
    layout.button("onCloseClick",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::kingRace); });
}

const std::string& Vey_LayerPerfectRaceRule::getRuleString() {
    static const std::string rule = [] {
        // Without the file, or without a help node in it, the text is empty, and that result is
        // kept too, with no second read.
        const std::optional<Zan_XmlFile> file = Zan_XmlFile::create("xml/race.xml");
        const std::vector<const Zan_XmlNode*> helps =
            file ? file->queryNodesByName("race|help") : std::vector<const Zan_XmlNode*>{};
        return helps.empty() ? std::string{}
                             : NSGameHelper::convertToRbfString(helps.front()->queryAttributeByName("des"));
    }();
    return rule;
}

void Vey_LayerPerfectRaceRule::setRuleString(std::string_view text) {
    RichBox::showIn(*rule_, text, true);
}
