/*
 * Shows the raid entries and leads a tap through a chain of replies. A tap on an unlocked raid
 * opens its ready dialog if the player is in a room, and otherwise asks for the war base info.
 * That reply leads either to the sign-up window or, in a running war, to a request for the
 * player's own place, whose reply opens the map. Stage marks are redrawn from the managers' flags
 * whenever a message may have changed them.
 */
#include "Game/raids/view/airport/Vey_FlyMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/raids/Vey_FlyInterface.h"
#include "Game/raids/data/MatchMessages.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/nodes/Label.h"

namespace {

/// The child of an entry that shows the stage.
constexpr int stageTag = 0;

size_t slot(RaidKind kind) {
    return static_cast<size_t>(kind);
}

bool isLocked(RaidKind kind) {
    return Zan_RoleData::getInstance()->getLevel() < raidUnlockLevel(kind);
}

}  // namespace

Vey_FlyMain::Vey_FlyMain() {
    // The layout comes first, because showStage() in the loop below dereferences the entries.
    loadLayout("ccbfiles/gui_main_airport.ccbi");
    for (const RaidKind kind : raidKinds) {
        const RaidDescription& raid = RaidManager::of(kind).description();
        onArrival({raid.sign.reply, raid.unrequest.reply, raid.warEndPush},
                  [this, kind] { showStage(kind); });
        onArrival({raid.warBaseInfo.reply}, [this, kind] { onWarBaseInfo(kind); });
        // The place in the war also comes when a war's opening has ended, while the player may wait for
        // another answer: the airport takes away only the box of its own asking.
        onArrival({raid.self.reply}, [this, kind] {
            Zan_Message::remove(entering_);
            showRaidMap(kind);
        });
        showStage(kind);
    }
    // The handler does not look at which raid the room belongs to; it redraws every entry.
    onArrival({MatchRoomInit::id, MatchRoomExitReply::id, MatchRoomClose::id}, [this] {
        for (const RaidKind kind : raidKinds) showStage(kind);
    });
}

bool Vey_FlyMain::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // Accepts only a source that is a Vey_FlyInterface; any other, null included, gives false.
    return dynamic_cast<Vey_FlyInterface*>(source) != nullptr;
}

void Vey_FlyMain::bind(LayoutBinder& layout) {
    for (const RaidKind kind : raidKinds) {
        const RaidScreens& screens = raidScreens(kind);
        layout.member(screens.airportEntry, entries_[slot(kind)]);
        layout.member(screens.airportLock, locks_[slot(kind)]);
        // The level label's name is built from the lock's: m_pNodeKarosLock gives
        // m_pNodeKarosLockLevel.
        layout.member(std::string(screens.airportLock) + "Level", lockLevels_[slot(kind)]);
    }
    layout.button("onKarosClick", [this] { onRaidClick(RaidKind::karos); });
    layout.button("onDragonClick", [this] { onRaidClick(RaidKind::dragon); });
    layout.button("onGalacticaClick", [this] { onRaidClick(RaidKind::galactica); });
    layout.button("onTwinsClick", [this] { onRaidClick(RaidKind::twins); });
    layout.button("onCloseClicked", [](Node* sender) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
}

void Vey_FlyMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    setCommandBarVisible(false);
}

void Vey_FlyMain::onResetWnd() {
    for (const RaidKind kind : raidKinds) {
        locks_[slot(kind)]->setVisible(isLocked(kind));
        lockLevels_[slot(kind)]->setText(shown::count(raidUnlockLevel(kind)) + "级开放");
    }
}

void Vey_FlyMain::showStage(RaidKind kind) {
    Node& entry = *entries_[slot(kind)];
    // The old mark goes before anything else, so marks do not pile up and an empty effect leaves
    // the entry bare.
    entry.removeChildByTag(stageTag);
    const RaidManager& raid = RaidManager::of(kind);
    const std::string_view effect = raidStageEffect(raid.getIsInWar(), raid.getIsSign(), raid.getIsInReady());
    if (effect.empty()) return;
    if (Ref<Node> node = loadResource(effect)) entry.addChild(node, {}, stageTag);
}

void Vey_FlyMain::onRaidClick(RaidKind kind) {
    const RaidScreens& screens = raidScreens(kind);
    // A locked raid ends here with a message, before any request is sent.
    if (isLocked(kind)) {
        return Zan_Message::showMessage(format(getText(screens.lockedText.id), raidUnlockLevel(kind)));
    }
    RaidManager& raid = RaidManager::of(kind);
    // The sign of infoWait picks the case: 20 shows a box and asks for the info, 0 asks without a
    // box, and -1 does neither.
    if (screens.infoWait > 0) entering_ = Zan_Message::showWait(screens.infoWait);
    if (screens.infoWait >= 0) raid.requestInfo();
    // A player in a match room gets the dialog and no war request, so onWarBaseInfo() does not
    // follow from this tap.
    if (raid.getIsInReady()) return showReadyDialog(kind);
    raid.requestWarBaseInfo();
}

// The raid's manager has read the reply before this.
void Vey_FlyMain::onWarBaseInfo(RaidKind kind) {
    RaidManager& raid = RaidManager::of(kind);
    if (raid.getIsInWar()) {
        // The opening cartoon is for a war that starts while the player waits; this one runs already.
        kind == RaidKind::dragon ? raid.setIsHasShow(true) : raid.setIsSign(true);
        return raid.requestSelf();
    }
    // Outside a war the stored talk is dropped before the player can sign up.
    raid.clearTalk();
    showSignUpWindow(kind);
}
