// The race entrance's window creators, apart from its state so that the state needs no window header.
#include "Game/player/view/entries/BannerEntries.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/RaceWindows.h"

namespace {

/// Gives the window the entrance; null when it refuses it.
template <class Window>
Ref<Zan_LayerWindow> withRace(Ref<Window> window, Vey_PerfectRaceInterface* race) {
    if (!window || !window->setDataSource(race)) return nullptr;
    return window;
}

}  // namespace

bool returnsToRace(const Node& /*sender*/) {
    return false;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createEntryDialog() {
    return make<Vey_PerfectRaceEntrance>();
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFunctionDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createRuleDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupPlayerDialog(int /*group*/) {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createApplyDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupRecordDialogByGroupID(int /*group*/) {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFinalRecordDialog(int /*pos*/) {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFinalLivingDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupLivingDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createSelfRaceRecordDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGuessDialog() {
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupRecordDialog() {
    return createGroupRecordDialogByGroupID(1);
}
