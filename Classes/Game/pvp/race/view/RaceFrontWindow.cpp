/*
 * Holds what the race's two front windows have in common: a weak hold on the race entrance, the
 * shared buttons and the countdown. The entrance arrives through setDataSource, which also reports
 * to it that a front window is open, and the destructor reports the opposite. A subclass calls
 * bindShared from its own bind and showTimeLeft while it redraws.
 */
#include "Game/pvp/race/view/RaceFrontWindow.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int raceVoice = 6;

}  // namespace

RaceFrontWindow::RaceFrontWindow(RaceFrontButtons buttons) : buttons_(buttons) {}

RaceFrontWindow::~RaceFrontWindow() {
    if (Vey_PerfectRaceInterface* entrance = race()) entrance->setOpenRaceMainOrRaceApply(false);
}

bool RaceFrontWindow::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // A source of another type casts to null; the window then forgets the entrance it had, still
    // redraws and answers false.
    auto* entrance = dynamic_cast<Vey_PerfectRaceInterface*>(source);
    race_ = entrance;
    if (entrance) entrance->setOpenRaceMainOrRaceApply(true);
    dirty();
    return entrance != nullptr;
}

Vey_PerfectRaceInterface* RaceFrontWindow::race() const {
    return race_.get();
}

void RaceFrontWindow::bindShared(LayoutBinder& layout) {
    layout.button("onCloseClick",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub); });
    layout.button(buttons_.rule, [] {
        Zan_TutorialManager* guide = Zan_TutorialManager::getInstance();
        if (guide->getIsOpen()) guide->triggerComplete();
        showFunctionRule(FunctionType::kingRace);
    });
    layout.button("onRewardClicked",
                  [this] { pushLayer(Vey_LayerRankReward::create(FunctionType::kingRace), Push::onTop); });
    layout.button(buttons_.previousRecords, [this] {
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->onPreRecordClicked();
    });
}

void RaceFrontWindow::showTimeLeft(Label& label, std::string (*text)(int64_t secondsLeft)) {
    const Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    // The callback holds the label by reference, so the label must outlive the countdown; both
    // front windows pass a label of their own layout.
    countdown_.start(entrance->getTimeStap(), [&label, text](int left) { label.setText(text(left)); });
}

bool RaceFrontWindow::open(const Ref<Zan_LayerWindow>& window, std::string_view failure) {
    if (!window) {
        logInfo("{}", failure);
        return false;
    }
    const bool putIn = NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
    // The voice is heard only once the main scene has taken the window.
    if (putIn) playVoice(raceVoice);
    return putIn;
}
