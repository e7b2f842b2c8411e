// The race entrance's window creators, apart from its state so that the state needs no window header.
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/RaceFinalsWindows.h"
#include "Game/pvp/race/view/RaceWindows.h"
#include "Game/pvp/race/view/Vey_LayerPerfectRaceApply.h"
#include "Game/pvp/race/view/Vey_LayerPerfectRaceMain.h"
#include "Game/pvp/race/view/Vey_LayerPerfectRaceRule.h"
#include "Game/pvp/race/view/Vey_LayerRaceGuess.h"
#include "Game/pvp/view/PvpBanners.h"

namespace {

/// Gives the window the entrance; null when it refuses it.
template <class Window>
Ref<Zan_LayerWindow> withRace(Ref<Window> window, Vey_PerfectRaceInterface* race) {
    // A null window is caught before setDataSource is called on it, so a caller gets either a
    // window that has accepted its entrance or null, and never one without data.
    if (!window || !window->setDataSource(race)) return nullptr;
    return window;
}

}  // namespace

// Goes by the sender's run-time type, so a class derived from a listed one counts as well. A new
// window has to be added here to be recognised.
bool returnsToRace(const Node& sender) {
    return dynamic_cast<const Vey_LayerPerfectRaceRule*>(&sender) ||
           dynamic_cast<const Vey_LayerGroupPlayerList*>(&sender) ||
           dynamic_cast<const Vey_LayerGroupHistoryRecord*>(&sender) ||
           dynamic_cast<const Vey_LayerFinalHistoryRecord*>(&sender) ||
           dynamic_cast<const Vey_LayerGroupRecordLive*>(&sender) ||
           dynamic_cast<const Vey_LayerPerfectRaceApply*>(&sender);
}

// The one creator here that does not pass this entrance on as a data source, so there is no
// refusal to turn into null.
Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createEntryDialog() {
    return make<Vey_PerfectRaceEntrance>();
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFunctionDialog() {
    return withRace(make<Vey_LayerPerfectRaceMain>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createRuleDialog() {
    return withRace(make<Vey_LayerPerfectRaceRule>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupPlayerDialog(int group) {
    return withRace(make<Vey_LayerGroupPlayerList>(group), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createApplyDialog() {
    return withRace(make<Vey_LayerPerfectRaceApply>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupRecordDialog() {
    // Opens on the first group, as groups count from 1.
    return createGroupRecordDialogByGroupID(1);
}

// Does not go through withRace, because that returns the base type and selectGroup needs the
// concrete one. The group is selected only after setDataSource has succeeded, so the window
// already has its entrance by then.
Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupRecordDialogByGroupID(int group) {
    Ref<Vey_LayerGroupHistoryRecord> window = Vey_LayerGroupHistoryRecord::create(group);
    if (!window || !window->setDataSource(this)) return nullptr;
    window->selectGroup(group);
    return window;
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFinalRecordDialog(int pos) {
    // No fight known for the place means no window. The lookup has to come first, since the window
    // builds its rows from the fight in its constructor, before it is given the entrance.
    const Vey_RaceRecordWithPos* fight = queryFinalRecordByPos(pos);
    if (!fight) return nullptr;
    return withRace(make<Vey_LayerFinalHistoryRecord>(*fight), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createFinalLivingDialog() {
    return withRace(make<Vey_LayerFinalRecordLive>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGroupLivingDialog() {
    return withRace(make<Vey_LayerGroupRecordLive>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createSelfRaceRecordDialog() {
    return withRace(make<Vey_LayerSelfRaceRecord>(), this);
}

Ref<Zan_LayerWindow> Vey_PerfectRaceInterface::createGuessDialog() {
    return withRace(make<Vey_LayerRaceGuess>(), this);
}
