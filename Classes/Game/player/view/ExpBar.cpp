/*
 * Works out the progress through the present level from the role's experience and shows it on a
 * bar and as text, at once or by a run. The text is read back from the bar, so it changes only
 * once the bar has arrived.
 */
#include "Game/player/view/ExpBar.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

using namespace engine::actions;

namespace {

constexpr float full = 100;
constexpr float pauseSeconds = 0.4f;
constexpr float runSeconds = 0.2f;

/// Never full: that would be the next level.
float expPercent() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const auto from = static_cast<double>(role.getExpByLevel(role.getLevel() - 1));
    const auto to = static_cast<double>(role.getExpByLevel(role.getLevel()));
    // Equal bounds would divide by zero.
    if (to <= from) return 0;
    // With bounds 100 and 300, an experience of 150 gives 25.
    const auto percent = static_cast<float>((static_cast<double>(role.getEXP()) - from) * full / (to - from));
    return percent >= full ? full - 1 : std::max(percent, 0.f);
}

}  // namespace

void ExpBar::bind(LayoutBinder& layout) {
    layout.member("spriteExp", bar_);
    layout.member("roleExp", text_);
}

void ExpBar::show() {
    bar_->setPercentage(expPercent());
    toShowPercent();
}

void ExpBar::animateExpBar() {
    const float percent = expPercent();
    Ref<engine::Action> run = progressTo(runSeconds, percent);
    if (owesLap_ || percent < bar_->getPercentage())
        run = sequence(progressTo(runSeconds / 2, full), progressFromTo(runSeconds / 2, 0, percent));
    bar_->stopAllActions();
    bar_->runAction(sequence(delay(pauseSeconds), run, call([this] {
                                 // Cleared only at the end: a run that another call stops leaves
                                 // the lap owed, and the next run makes it.
                                 owesLap_ = false;
                                 toShowPercent();
                             })));
}

void ExpBar::animateLevelUp() {
    owesLap_ = true;
    animateExpBar();
}

void ExpBar::toShowPercent() {
    text_->setText(format("%d%%", static_cast<int>(bar_->getPercentage())));
}
