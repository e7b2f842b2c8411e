/*
 * Covers the main scene with the union frame and swaps the window shown in it. Two kinds steer
 * this: requested_ is the window asked for, current_ the one on show, and onResetWnd brings the
 * second to the first on a redraw. goLayerType changes the window at once when it can, either
 * building it by kind or taking a ready one. The constructor hides the main scene and the
 * destructor shows it again, however the frame is closed.
 */
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/openUnion.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/UnionEntry.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/unionWindows.h"
#include "engine/scene/Director.h"

namespace {

constexpr int barZOrder = 5;

/// The main scene and its command bar make room while the union is open.
void showMainScene(bool visible) {
    const Scene* scene = engine::runningScene();
    if (!scene) return;
    if (Node* main = scene->getChildByTag(Tag::mainScene)) main->setVisible(visible);
    setCommandBarVisible(visible);
}

// The log has no case here, since it is built from a reply's entries, which showLog hands over.
Ref<Zan_LayerWindow> windowOf(int kind, int willEnterType) {
    if (kind == Zan_LayerUnionCommand::unionMain) return make<Zan_LayerUnionMain>();
    if (kind == Zan_LayerUnionCommand::memberManager) return createMemberManager(willEnterType);
    return nullptr;
}

}  // namespace

void Zan_LayerUnionCommand::open() {
    Scene* scene = engine::runningScene();
    if (!scene) return;
    // Older screens go first: a frame destroyed after the new one is built would show the main
    // scene again under it.
    closeUnionScreens();
    scene->addChild(make<Zan_LayerUnionCommand>(unionMain), ZOrder::commandBar, Tag::socialOverlay);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(make<Zan_LayerWindow>());
}

// The hall is pushed whatever the kind, and current_ stays none. So the first redraw finds
// requested_ different, such as 1 against 4 for the member manager, and replaces the hall with the
// window asked for.
Zan_LayerUnionCommand::Zan_LayerUnionCommand(int kind) : requested_(kind) {
    showMainScene(false);
    addChild(NSGameHelper::createDisableTouchLayer());
    pushLayer(make<Zan_LayerUnionMain>(), Push::onTop);
    if (Node* bar = loadLayout("ccbfiles/gui_main_command_2.ccbi")) bar->setZOrder(barZOrder);
    bar_->setVisible(true);
    pveStrip_->setVisible(false);
    back_->addChild(make<Zan_NodeUnionButton>(Zan_NodeUnionButton::back));
    log_->addChild(make<Zan_NodeUnionButton>(Zan_NodeUnionButton::log));
    manager_->addChild(make<Zan_NodeUnionButton>(Zan_NodeUnionButton::manage));
    members_->addChild(make<Zan_NodeUnionButton>(Zan_NodeUnionButton::members));
    const auto warningHeader = make<Zan_LayerWarningHeader>();
    addChild(warningHeader, barZOrder);
    barCover_.add(*bar_, [this] { return bar_->getWorldBounds().center(); });
    // The function below keeps a reference into the header, which stays valid while the header is
    // a child of the frame.
    const Node& strip = warningHeader->getStrip();
    barCover_.add(*warningHeader, [&strip] { return strip.getWorldBounds().center(); });
}

Zan_LayerUnionCommand::~Zan_LayerUnionCommand() {
    showMainScene(true);
}

void Zan_LayerUnionCommand::bind(LayoutBinder& layout) {
    layout.member("m_pNodeUnionBar", bar_);
    layout.member("m_pNodePveStrip", pveStrip_);
    layout.member("m_pNodeManager", manager_);
    layout.member("m_pNodeMember", members_);
    layout.member("m_pNodeLog", log_);
    layout.member("m_pNodeBack", back_);
}

void Zan_LayerUnionCommand::onResetWnd() {
    // The member button's badge counts join requests, so it is redrawn here only for those who may
    // add members.
    if (Zan_UnionManager::getInstance()->hasPower(UnionPower::addMember)) {
        if (auto* button = members_->getChildren().empty()
                               ? nullptr
                               : dynamic_cast<Zan_LayerWindow*>(members_->getChildren().front().get()))
            button->dirty();
    }
    Zan_LayerWindow* shown = getSubLayer();
    if (!shown) {
        // A hall without a union closes as soon as it is drawn, and a new one would follow it every frame:
        // the player who is no longer in a union goes home.
        if (!Zan_UnionManager::getInstance()->hasUnion()) return leaveUnionHall();
        // The window that had taken the hall's place has closed itself.
        current_ = requested_;
        if (current_ == unionMain || current_ == memberManager)
            pushLayer(make<Zan_LayerUnionMain>(), Push::onTop);
        return;
    }
    if (requested_ == current_) return shown->dirty();
    replaceShown(requested_, 0);
}

void Zan_LayerUnionCommand::onPushedOver(Node& popUp) {
    // A direct child of the frame is the union window itself; anything else was opened over it and
    // has to cover the bar.
    if (popUp.getParent() != this) barCover_.note(popUp);
}

void Zan_LayerUnionCommand::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    barCover_.follow();
}

void Zan_LayerUnionCommand::replaceShown(int kind, int willEnterType) {
    current_ = kind;
    Zan_LayerWindow* shown = getSubLayer();
    const Ref<Zan_LayerWindow> window = windowOf(kind, willEnterType);
    if (shown && window) shown->replaceLayer(window, BackStack::drop);
}

void Zan_LayerUnionCommand::goLayerType(int kind, int willEnterType) {
    showCommand();
    requested_ = kind;
    // A kind already on show is not rebuilt; the member manager only switches to the given tab.
    if (kind != current_) return replaceShown(kind, willEnterType);
    if (kind == memberManager) {
        if (Zan_LayerWindow* shown = getSubLayer()) setWillEnterType(*shown, willEnterType);
    }
}

void Zan_LayerUnionCommand::goLayerType(int kind, Ref<Zan_LayerWindow> window) {
    showCommand();
    requested_ = kind;
    // With no window, the next redraw compares the kinds: going to the hall from the log, 0
    // differs from 2 and a new hall is built; equal kinds only redraw the window.
    if (!window) return dirty();
    current_ = kind;
    if (Zan_LayerWindow* shown = getSubLayer()) {
        shown->replaceLayer(std::move(window), BackStack::drop);
    } else {
        pushLayer(std::move(window), Push::onTop);
    }
}

void Zan_LayerUnionCommand::hideCommand() {
    bar_->setVisible(false);
}

bool Zan_LayerUnionCommand::isCommandShown() const {
    return bar_->isVisible();
}

void Zan_LayerUnionCommand::showCommand() {
    bar_->setVisible(true);
}

void Zan_LayerUnionCommand::openManager() {
    // One above the bar and its header, 6 over 5, so the manager covers both.
    if (const Ref<Zan_LayerWindow> manager = createUnionManager()) addChild(manager, barZOrder + 1);
}

void Zan_LayerUnionCommand::showLog(std::vector<Vey_FamilyLogDtl> entries) {
    goLayerType(unionLog, createUnionLog(std::move(entries)));
}

void Zan_LayerUnionCommand::leaveUnionHall() {
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    // Last, because removal may destroy the frame; nothing may touch its members afterwards.
    removeFromParent();
}
