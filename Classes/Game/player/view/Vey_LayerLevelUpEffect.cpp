/*
 * Plays one of five numbered effect layouts for a level break and sends a green label per raised
 * attribute up through it. The constructor sets it all going: loading the layout binds the holder
 * of the lines, a timer is set to remove the window, and showGains gives each label its delayed
 * actions.
 */
#include "Game/player/view/Vey_LayerLevelUpEffect.h"

#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/attributeGainText.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float showSeconds = 3;
constexpr float secondsBetweenLines = 0.4f;
constexpr float riseHeight = 320;
constexpr int effectCount = 5;

// Kind 2 plays effect 4 and kind 4 plays effect 5, while 3 passes through as 3. A kind such as 9
// stays 9 and fails the constructor's range check.
int effectOf(int breakKind) {
    switch (breakKind) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 4;
        case 4: return 5;
        default: return breakKind;
    }
}

}  // namespace

Vey_LayerLevelUpEffect::Vey_LayerLevelUpEffect(int8_t breakKind, const Gains& gains) {
    // The kind is the server's, which may know more of them.
    if (const int effect = effectOf(breakKind); effect >= 1 && effect <= effectCount)
        loadLayout(format("ccbfiles/efc_level_break0%d.ccbi", effect));
    // Set even when no layout was loaded, so an unknown kind still removes itself.
    timers().once("whenDelayOver", showSeconds, [this] { removeFromParent(); });
    if (lines_) showGains(gains);
}

void Vey_LayerLevelUpEffect::bind(LayoutBinder& layout) {
    layout.member("m_pNodeWord", lines_);
}

void Vey_LayerLevelUpEffect::showGains(const Gains& gains) {
    using namespace engine::actions;
    const auto fontSize = parseValue<float>(getText("21000010"));
    float top = 0;
    float wait = 0;
    for (const auto& [attribute, gain] : gains) {
        Label* line = lines_->addChild(make<Label>(attributeGainText(attribute, gain), fontSize));
        const float height = line->getContentSize().height;
        // Lines stack downwards from 0: with heights of 30, the goals are -15, -45 and -75.
        const Point goal{0, top - height / 2};
        line->setPosition(goal - Point{0, riseHeight});
        line->setColor(colors::green);
        line->setOutline(colors::black);
        line->setOpacity(0);
        // The third line waits 0.8 seconds before its one-second rise.
        line->runAction(sequence(delay(wait), spawn(fadeIn(1), moveTo(1, goal)), delay(1), fadeOut(1)));
        top -= height;
        wait += secondsBetweenLines;
    }
    // A layout may keep the holder hidden until it has a line.
    if (!gains.empty()) lines_->setVisible(true);
}
