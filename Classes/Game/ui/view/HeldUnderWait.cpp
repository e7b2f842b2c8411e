/*
 * Runs redraws at once, or queues them while a wait box is up and checks every frame until it has
 * gone.
 */
#include "Game/ui/view/HeldUnderWait.h"

#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/scene/Director.h"

namespace {

constexpr auto catchUpTimer = "catch up";

}  // namespace

bool HeldUnderWait::waitBoxIsUp() {
    const Scene* scene = Zan_Message::boxScene();
    return scene && dynamic_cast<const Zan_MessageBox3*>(scene->getChildByTag(Tag::messageBox));
}

void HeldUnderWait::run(std::function<void()> redraw) {
    // A queue not yet emptied holds newcomers even after the box has gone, so they can't overtake
    // earlier redraws.
    if (held_.empty() && !waitBoxIsUp()) return redraw();
    held_.push_back(std::move(redraw));
    timers_.everyFrame(catchUpTimer, [this] { catchUp(); });
}

void HeldUnderWait::catchUp() {
    if (waitBoxIsUp()) return;
    timers_.cancel(catchUpTimer);
    // Emptied before the loop, so a redraw may call run without changing the vector being walked.
    for (const std::function<void()>& redraw : std::exchange(held_, {})) redraw();
}
