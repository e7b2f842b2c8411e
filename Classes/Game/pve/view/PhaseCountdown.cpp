/*
 * Counts down on a label and asks again when the time is up; a start that finds the time already
 * past schedules a repeat instead. The label is captured by reference and must outlive the
 * countdown.
 */
#include "Game/pve/view/PhaseCountdown.h"

#include "Game/ui/data/NSGameHelperText.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view repeatTimer = "PhaseCountdown::repeat";
constexpr int mostRepeats = 3;

}  // namespace

void PhaseCountdown::start(int64_t endTime, Label& label, const Ask& ask) {
    owner_.timers().cancel(repeatTimer);
    countdown_.start(
        endTime, [&label](int left) { label.setText(NSGameHelper::formatTimeStringHMS_colon(left)); },
        [ask] {
            if (ask) ask(Attempt::first);
        });
    if (countdown_.isRunning()) {
        repeats_ = 0;
    } else if (ask && repeats_ < mostRepeats) {
        // The waits are 1, 2 and 4 seconds, until a start that finds time left resets repeats_.
        owner_.timers().once(repeatTimer, static_cast<float>(1 << repeats_), [this, ask] {
            ++repeats_;
            ask(Attempt::repeated);
        });
    }
}

void PhaseCountdown::stop() {
    countdown_.stop();
    owner_.timers().cancel(repeatTimer);
}
