/*
 * Locks a button during the talk cool-down and writes the seconds left into its title. restart()
 * either unlocks at once or draws the first count and starts a timer on the owner; each tick runs
 * update(), which ends in enableTalk() and cancels the timer.
 */
#include "Game/social/view/CooldownButton.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"

namespace {

constexpr std::string_view tick = "talkCooldown";

}  // namespace

void CooldownButton::restart(Button* button) {
    button_ = button;
    // Leaving through enableTalk() also cancels a timer left from an earlier restart.
    if (cooldown_.talkCDFinished()) return enableTalk();
    update();
    owner_.timers().every(tick, 1, [this] { update(); });
}

void CooldownButton::update() {
    const int64_t left = cooldown_.getLeftCDTime();
    if (cooldown_.talkCDFinished() || left < 0) return enableTalk();
    // The button is held weakly and may be gone while the timer still runs.
    if (Button* button = button_.get()) {
        button->setEnabled(false);
        NSGameHelper::setControlButtonTitleAllState(button, format(getText("40000019"), left));
    }
}

void CooldownButton::enableTalk() {
    owner_.timers().cancel(tick);
    if (Button* button = button_.get()) {
        button->setEnabled(true);
        NSGameHelper::setControlButtonTitleAllState(button, getText("40000018"));
    }
}
