/*
 * Opens and closes the windows of the four raids, choosing the class by RaidKind so that callers
 * need not know it. Sign-up windows and maps take the place of the main scene's sub layer,
 * openings and ready dialogs are laid over the running scene, and reward boxes and ranks are
 * pushed onto a sign-up window that the caller owns. Most entry points first ask
 * canShowRaidWindows and do nothing when the main scene is not up.
 */
#include "Game/raids/data/RaidWindows.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "Game/raids/view/dragon/Vey_LayerDragonDamage.h"
#include "Game/raids/view/galactica/Vey_LayerGalacticaMain.h"
#include "Game/raids/view/karos/KarosWindows.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/raids/view/ranks/Vey_LayerKarosRank.h"
#include "Game/raids/view/ready/RaidReadyDialog.h"
#include "Game/raids/view/sign/BossRaidSignWindow.h"
#include "Game/raids/view/sign/CampRaidSignWindow.h"
#include "Game/raids/view/twins/TwinsWindows.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// Each raid has a tag of its own, so that its dialog can be found again without keeping a pointer:
// a raid of value 2 gets firstReadyDialog + 2. The tags that follow firstReadyDialog must stay
// free for this, one for each raid.
int readyDialogTag(RaidKind raid) {
    return Tag::firstReadyDialog + static_cast<int>(raid);
}

}  // namespace

// False both when no scene is running and when the running one has no main scene in it. Callers
// below rely on this when they use runningScene() without a null check.
bool canShowRaidWindows() {
    const Scene* scene = engine::runningScene();
    return scene && scene->getChildByTag(Tag::mainScene);
}

void showSignUpWindow(RaidKind raid) {
    // Tested before the messages are removed, so that a call at the wrong time leaves the screen
    // as it was.
    if (!canShowRaidWindows()) return;
    Zan_Message::removeALLMessage();
    Ref<Zan_LayerWindow> window;
    // There is no default case: a new raid needs a case here, or the window stays null.
    switch (raid) {
        case RaidKind::karos: window = make<Vey_LayerKarosSign>(); break;
        case RaidKind::dragon: window = make<Vey_LayerDragonSign>(); break;
        case RaidKind::galactica: window = make<Vey_LayerGalacticaSign>(); break;
        case RaidKind::twins: window = make<Vey_LayerTwinsSign>(); break;
    }
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
}

void showRaidMap(RaidKind raid) {
    if (!canShowRaidWindows()) return;
    switch (raid) {
        case RaidKind::karos: return showKarosMap();
        case RaidKind::dragon: return showDragonMap();
        case RaidKind::galactica: {
            // The main scene's layer is asked for separately and may be null, in which case
            // nothing is shown.
            if (MainSceneLayer* main = MainSceneLayer::running())
                main->replaceSubLayer(make<Vey_LayerGalacticaMain>(), true);
            return;
        }
        case RaidKind::twins: return showTwinsMap();
    }
}

// Answers null in three cases: there is no main layer, its sub layer is not a raid map, or the map
// belongs to another raid. The pointer does not own the map, so it should not be kept once the sub
// layer may have changed.
const RaidMapWindow* shownRaidMap(RaidKind raid) {
    const MainSceneLayer* main = MainSceneLayer::running();
    const auto* map = main ? dynamic_cast<const RaidMapWindow*>(main->getSubLayer()) : nullptr;
    return map && map->raid() == raid ? map : nullptr;
}

// The opening is added without a tag, so closeReadyDialog does not take it away.
void showRaidOpening(RaidKind raid) {
    if (!canShowRaidWindows()) return;
    Zan_Message::removeALLMessage();
    Ref<Zan_LayerWindow> opening;
    switch (raid) {
        case RaidKind::karos: opening = make<Vey_LayerKarosOpen>(); break;
        case RaidKind::dragon: opening = make<Vey_LayerDragonOpen>(); break;
        case RaidKind::galactica: opening = make<Vey_LayerGalacticaOpen>(); break;
        case RaidKind::twins: opening = make<Vey_LayerTwinsOpen>(); break;
    }
    // Over the feature windows of the main scene, as the ready dialogs are.
    engine::runningScene()->addChild(opening, ZOrder::modalDialog);
}

void showReadyDialog(RaidKind raid) {
    if (!canShowRaidWindows()) return;
    Zan_Message::removeALLMessage();
    // Removes this raid's earlier dialog first, so that a repeated call replaces it instead of
    // stacking a second one under the same tag. Dialogs of other raids stay.
    closeReadyDialog(raid);
    Ref<Zan_LayerWindow> dialog;
    switch (raid) {
        case RaidKind::karos:
        // Karos and Galactica share one class, which is told the raid; their dialogs still carry
        // different tags.
        case RaidKind::galactica: dialog = make<Vey_ReadyKarosAndGalaticaLayer>(raid); break;
        case RaidKind::dragon: dialog = make<Vey_ReadyDragonLayer>(); break;
        case RaidKind::twins: dialog = make<Vey_ReadyTwinsLayer>(); break;
    }
    engine::runningScene()->addChild(dialog, ZOrder::modalDialog, readyDialogTag(raid));
}

// Needs a running scene but not the main scene, so a dialog can be closed even where a new one
// could not be shown. Nothing happens without a scene.
void closeReadyDialog(RaidKind raid) {
    if (Scene* scene = engine::runningScene()) scene->removeChildByTag(readyDialogTag(raid));
}

void pushRaidRewardBoxes(RaidKind raid, Zan_LayerWindow& signWindow, int tag) {
    Ref<Zan_LayerWindow> boxes;
    // Twins has boxes of its own; every other raid takes the Dragon branch and the Dragon
    // manager's rewards, so this is meant for the two boss raids.
    if (raid == RaidKind::twins) {
        auto box = make<Vey_LayerTwinsReward>(Vey_LayerTwinsReward::fromSignUp);
        box->setData(Vey_TwinsManager::getInstance()->getRewardArray());
        boxes = box;
    } else {
        auto dragonBoxes = make<Vey_LayerDragonReward>(DragonRewardMode::fromSignUp);
        dragonBoxes->setData(Vey_DragonManager::getInstance()->getRewardArray());
        boxes = dragonBoxes;
    }
    // The boxes are filled and tagged before they are pushed; the tag lets the caller find them
    // among the sign-up window's children.
    boxes->setTag(tag);
    signWindow.pushLayer(boxes, Push::onTop);
}

void showRaidEndRewards(RaidKind raid) {
    if (!canShowRaidWindows()) return;
    if (raid == RaidKind::twins) return openTwinsEnd();
    openDragonReward(DragonRewardMode::endOfWar);
}

// Takes no raid: the same Dragon window serves whichever raid has timed out.
void showRaidTimeOut() {
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(make<Vey_LayerDragonTimeOut>());
}

void pushKarosRank(Zan_LayerWindow& signWindow, const CarlosRankListReply& reply) {
    auto rank = make<Vey_LayerKarosRank>();
    signWindow.pushLayer(rank, Push::onTop);
    // The rank window is pushed first and receives its rows afterwards.
    rank->onRankData(reply);
}

void showKarosRob(int8_t mineID) {
    if (canShowRaidWindows()) showKarosRobWindow(mineID);
}
