/*
 * Lists a banner for each reached world feature and keeps the list's scroll between visits. The
 * constructor loads the layout, draws the rows and lays the guide's anchor on the guided banner.
 * Leaving stores the scroll in a singleton, and entering restores it unless a guide is pointing at
 * a feature.
 */
#include "Game/player/view/Vey_LayerWorld.h"

#include "Common/Singleton.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/worldFeatures.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/player/view/entries/Vey_NodeBannerEntry.h"
#include "Game/ui/data/Zan_TutorialManager.h"

namespace {

/// Where the list was when the hub was last left. The game's, not the process's: it goes with the rest of
/// the game's state when that ends, and the next game's hub opens at the top.
struct SavedScroll : Singleton<SavedScroll> {
    float offset = 0;
};

// A feature without a shown entrance gets an empty node, so that row numbers still match the
// indexes in features_.
Ref<Node> makeBanner(int type) {
    auto* entrance = shownEntrance(type);
    if (!entrance) return make<Node>();
    return entrance->createEntryDialog();
}

int guidedFeature() {
    return Zan_TutorialManager::getInstance()->getFunID();
}

}  // namespace

Vey_LayerWorld::Vey_LayerWorld() : features_(worldFeatures()) {
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_boss.ccbi");
    // Drawn at once, because bindTutorialPostion needs the rows to measure one.
    redrawIfDirty();
    bindTutorialPostion(guidedFeature());
    tutorialAnchors().offer("tutorial", tutorial_);
}

void Vey_LayerWorld::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.member("tutorial", tutorial_);
    layout.button("onCloseClick", [](Node* sender) {
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::home, sender);
    });
}

void Vey_LayerWorld::onResetWnd() {
    list_.show(container_, Vey_NodeBannerEntry::getUnitSize(), features_, makeBanner);
}

void Vey_LayerWorld::bindTutorialPostion(int type) {
    const auto found = std::ranges::find(features_, type);
    if (found == features_.end()) return;
    const int index = static_cast<int>(found - features_.begin());
    // Scrolled before the banner is measured, since scrolling moves it in the world.
    list_.scrollToRow(index);
    if (const Node* banner = list_.getRow(index))
        tutorial_->setPosition(tutorial_->getParent()->toLocal(banner->toWorld({})));
}

void Vey_LayerWorld::onEnter() {
    // Under a guide the saved offset would pull the banner away from its anchor.
    if (guidedFeature() == 0) list_.setScroll(SavedScroll::getInstance()->offset);
    Zan_LayerWindow::onEnter();
}

void Vey_LayerWorld::onExit() {
    Zan_LayerWindow::onExit();
    SavedScroll::getInstance()->offset = list_.getScroll();
}

void Vey_LayerWorld::regestRaceInfo() {
    onArrival({raceInfoReplyId}, [this] {
        // Stops first, so a later reply does not open the window again.
        stopListening(raceInfoReplyId);
        Zan_SceneMain::openRaceWindow();
    });
}
