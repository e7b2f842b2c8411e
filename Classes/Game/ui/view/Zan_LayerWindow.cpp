#include "Game/ui/view/Zan_LayerWindow.h"

#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/PopUpHost.h"
#include "engine/layout/Track.h"
#include "engine/scene/NextFrame.h"

#include <optional>

// Layouts

Node* Zan_LayerWindow::loadLayout(std::string_view file) {
    const Ref<Node> root = loadResource(file);
    dirty();
    if (!root) return nullptr;
    timelines_ = Timelines::of(root);
    setContentSize(root->getContentSize());
    return addChild(root);
}

Ref<Node> Zan_LayerWindow::loadResource(std::string_view file) {
    LayoutBinder layout(*this);
    layout.otherMembers([this](std::string_view name, Node* node) { anchors_.offer(name, node); });
    bind(layout);
    return layout.read(file).root;
}

Timelines* Zan_LayerWindow::timelines() {
    // Even without a layout a timeline must complete, since requests and screen changes wait for it.
    if (!timelines_) timelines_ = make<Timelines>(this, std::vector<engine::Timeline>{});
    return timelines_;
}

// Redrawing

void Zan_LayerWindow::onEnter() {
    Layer::onEnter();
    // From now on the bar follows what the window asks as it asks.
    barWhenBuilt_.reset();
    onCheckTutorial();
    // The tick follows what changed elsewhere (a reply, a touch, a node, the guide, the server clock's
    // second), each of which brings a frame; a window whose tick moves something with time keeps the frames
    // coming.
    engine::watch(timers(), "Zan_LayerWindow::tick", [this](float seconds) { tick(seconds); });
    awaitsFirstTick_ = true;
}

void Zan_LayerWindow::tick(float /*seconds*/) {
    awaitsFirstTick_ = false;
    if (!anchors_.empty()) anchors_.followGuide([this] { onCheckTutorial(); });
    redrawIfDirty();
}

void Zan_LayerWindow::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    // A window that a timer or a scrolling list adds is drawn before its first tick, and must not flash
    // its bare layout.
    if (std::exchange(awaitsFirstTick_, false)) redrawIfDirty();
    Layer::visit(renderer, parent);
}

void Zan_LayerWindow::redrawIfDirty() {
    if (!std::exchange(dirty_, false)) return;
    onResetWnd();
    dirty_ = false;
}

void Zan_LayerWindow::redrawOn(std::initializer_list<MessageId> ids) {
    onArrival(ids, [this] { dirty(); });
}

// The back stack

// A window enters before the one whose place it takes leaves, and a window that hides the command bar
// shows it again as it leaves. The bar follows the window in front after the change: what the entering
// window asked for, from the moment it was built, is asked again once the other has left, and a window
// that comes back without asking shows the bar as it showed over it before.
class Zan_LayerWindow::BarHandover {
public:
    enum class Coming { anew, back };

    BarHandover(Zan_LayerWindow& entering, Coming coming)
        : entering_(entering),
          since_(coming == Coming::anew && entering.barWhenBuilt_ ? entering.barWhenBuilt_->count
                                                                  : commandBar::requests().count) {
        entering.barWhenBuilt_.reset();
    }

    /// Called once the entering window has entered.
    std::optional<bool> asked() const {
        const commandBar::Requests& now = commandBar::requests();
        return now.count == since_ ? entering_.barOver_ : now.visible;
    }

private:
    const Zan_LayerWindow& entering_;
    unsigned since_;
};

std::optional<bool> Zan_LayerWindow::barAskedSinceBuilt() const {
    const commandBar::Requests& now = commandBar::requests();
    if (!barWhenBuilt_ || barWhenBuilt_->count == now.count) return std::nullopt;
    return now.visible;
}

void Zan_LayerWindow::pushLayer(Ref<Zan_LayerWindow> window, Push where) {
    if (!window) return;
    if (where == Push::onTop) {
        subLayer_ = window;
        addChild(window);
        tellHostOfPopUp(*window);
    } else if (canGiveUpPlace()) {
        window->logicParent_ = this;
        // What showed over this window, before the one that comes asked for anything as it was built.
        barOver_ = (window->barWhenBuilt_ ? *window->barWhenBuilt_ : commandBar::requests()).visible;
        const BarHandover handover(*window, BarHandover::Coming::anew);
        givePlaceTo(window);
        const std::optional<bool> entered = handover.asked();
        if (window->logicParent_ == this) {
            removeFromParent(engine::Cleanup::no);
        } else if (Zan_LayerWindow* holder = parentWindow()) {
            holder->subLayer_ = this;  // The window popped as it entered.
        }
        if (entered) setCommandBarVisible(*entered);
    }
}

void Zan_LayerWindow::popLayer(Reset reset) {
    if (const Ref<Zan_LayerWindow> previous = logicParent_) {
        if (reset == Reset::yes) previous->dirty();
        engine::keepUntilFrameEnd(previous);
        logicParent_ = previous->logicParent_;
        if (getParent() && !previous->getParent()) {
            const BarHandover handover(*previous, BarHandover::Coming::back);
            givePlaceTo(previous);
            const std::optional<bool> entered = handover.asked();
            leave();
            if (entered) setCommandBarVisible(*entered);
            return;
        }
    } else if (Zan_LayerWindow* parent = parentWindow(); parent && reset == Reset::yes) {
        parent->dirty();
        parent->subLayer_ = nullptr;
    }
    leave();
}

void Zan_LayerWindow::replaceLayer(Ref<Zan_LayerWindow> window, BackStack backStack) {
    if (!window || !canGiveUpPlace()) return;
    if (logicParent_ && backStack == BackStack::keep) window->logicParent_ = logicParent_;
    const BarHandover handover(*window, BarHandover::Coming::anew);
    givePlaceTo(window);
    const std::optional<bool> entered = handover.asked();
    leave();
    if (entered) setCommandBarVisible(*entered);
    if (backStack == BackStack::drop) endBackStack();
}

void Zan_LayerWindow::replaceSubLayer(Ref<Zan_LayerWindow> window) {
    if (subLayer_) subLayer_->replaceLayer(std::move(window), BackStack::keep);
}

Zan_LayerWindow* Zan_LayerWindow::getLogicParent() const {
    Zan_LayerWindow* window = logicParent_ ? logicParent_.get() : parentWindow();
    if (!window) logInfo("need a zan_layerwindow parent.");
    return window;
}

bool Zan_LayerWindow::canGiveUpPlace() const {
    if (!getParent()) logInfo("error: rootNode can't replace!");
    return getParent() != nullptr;
}

void Zan_LayerWindow::givePlaceTo(const Ref<Zan_LayerWindow>& window) {
    Node* parent = getParent();
    if (Zan_LayerWindow* holder = parentWindow()) holder->subLayer_ = window;
    parent->addChild(window, getZOrder());
    parent->swapChildren(this, window);
}

void Zan_LayerWindow::leave() {
    releaseSubLayerPtr();
    removeFromParent();
}

void Zan_LayerWindow::releaseSubLayerPtr() {
    for (Zan_LayerWindow* holder : {logicParent_.get(), parentWindow()}) {
        if (holder && holder->subLayer_ == this) holder->subLayer_ = nullptr;
    }
}

// The windows go with the references that hold them, once no action or timer of theirs holds one.
void Zan_LayerWindow::endBackStack() {
    if (subLayer_) subLayer_->endBackStack();
    for (Zan_LayerWindow* window = logicParent_; window; window = window->logicParent_) {
        if (!window->isRunning()) window->cleanup();
    }
}

void tellHostOfPopUp(Node& popUp) {
    for (Node* node = popUp.getParent(); node; node = node->getParent()) {
        if (auto* host = dynamic_cast<PopUpHost*>(node)) return host->onPushedOver(popUp);
    }
}
