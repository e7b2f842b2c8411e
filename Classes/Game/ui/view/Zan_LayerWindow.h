// The base of every screen, pop-up and list cell: a layout with its bindings, one redraw after `dirty` or
// after any store has changed, reply handlers that end with the window, and the back stack.
#pragma once

#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/ui/view/CommandBarRequests.h"
#include "Game/ui/view/LayoutBinder.h"
#include "Game/ui/view/TutorialAnchors.h"
#include "engine/scene/Layer.h"

#include <optional>

/// Where a pushed window goes.
enum class Push {
    /// It takes the pusher's place, and the pusher comes back when it pops.
    inPlace,
    /// It becomes the pusher's child, over it.
    onTop,
};

/// Whether the window that a pop returns to is marked dirty.
enum class Reset { no, yes };

/// Whether a replacing window pops back to where the replaced one would have.
enum class BackStack { keep, drop };

class Zan_LayerWindow : public Layer, public MessageListener {
public:
    /// Has onResetWnd run on the next tick. Handlers call this and never redraw themselves.
    /// Inside onResetWnd it has no effect.
    void dirty() {
        dirty_ = true;
        // A window of a layout file redraws as it is visited, which the next frame must then do.
        markChanged();
    }

    // The back stack. A window that leaves lives to the end of the frame; a null window is ignored.

    void pushLayer(Ref<Zan_LayerWindow> window, Push where);
    void popLayer(Reset reset);
    void replaceLayer(Ref<Zan_LayerWindow> window, BackStack backStack);
    /// Replaces the sub-layer, if there is one, and keeps its back stack.
    void replaceSubLayer(Ref<Zan_LayerWindow> window);

    /// The window that a pop returns to: the one this was pushed in place of, or else its parent.
    Zan_LayerWindow* getLogicParent() const;
    void setLogicParent(Zan_LayerWindow* window) { logicParent_ = window; }
    /// The child window that is open on this one, or null.
    Zan_LayerWindow* getSubLayer() const { return subLayer_; }
    void setSubLayer(Zan_LayerWindow* window) { subLayer_ = window; }

    /// What the window has asked of the command bar since it was built, until it enters. A window that takes
    /// the place of another other than through the back stack asks it again once that one has left.
    std::optional<bool> barAskedSinceBuilt() const;

    /// Whether the main scene shows the role header over this window.
    virtual bool getShowRoleInfoPanel() const { return showRoleInfoPanel_; }

    /// The device's back key reaches this window first: answers whether the window took it. A window that
    /// closes by the theme's close or back button needs nothing here, since the key presses that button.
    virtual bool onBackKey() { return false; }

    void onEnter() override;
    /// After `setTouchEnabled(true)` a window keeps every touch from what lies under it.
    bool onTouchBegan(const Touch&) override { return true; }
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    /// Names the members and buttons of the window's layouts.
    virtual void bind(LayoutBinder&) {}
    /// Redraws everything from the managers.
    virtual void onResetWnd() {}
    /// Every frame while the window is on the scene. An override calls its base.
    virtual void tick(float seconds);
    virtual void onCheckTutorial() { anchors_.showDueSteps(); }
    /// For a window without a tick: enters the scene as a plain layer, with no tutorial check and no tick.
    void enterAsPlainLayer() { Layer::onEnter(); }

    /// Reads the window's own layout, adds it, takes its size and timelines, and marks the window dirty.
    /// Called in the constructor; a base class that leaves bind to its subclasses calls it in init.
    /// Answers the layout's root, or null when the file cannot be read.
    Node* loadLayout(std::string_view file);
    /// Reads a further layout with this window as its owner, and adds it nowhere.
    Ref<Node> loadResource(std::string_view file);
    /// Those of the window's own layout; never null.
    Timelines* timelines();

    /// A window that binds "tutorial" as a member decides by itself whether to offer it here.
    TutorialAnchors& tutorialAnchors() { return anchors_; }

    /// Marks the window dirty whenever one of these replies arrives. What the stores hold needs no reply
    /// here: a window redraws on the next tick after any store has changed, whichever message changed it.
    void redrawOn(std::initializer_list<MessageId> ids);
    /// Called when any store has changed, whichever message or call changed it; marks the window dirty. A
    /// window that must not redraw at some moment holds the change back until then.
    virtual void onStoresChanged() { dirty(); }
    /// For a window that keeps showing what it showed when it opened, such as the gains of a result: it
    /// redraws only when marked dirty, and no longer after a store has changed.
    void keepWhatItShows() { storesFollowed_.end(); }
    /// For a window that must be up to date before its next tick.
    void redrawIfDirty();

    bool showRoleInfoPanel_ = false;

private:
    class BarHandover;

    Zan_LayerWindow* parentWindow() const { return dynamic_cast<Zan_LayerWindow*>(getParent()); }
    bool canGiveUpPlace() const;
    void givePlaceTo(const Ref<Zan_LayerWindow>& window);
    void leave();
    void releaseSubLayerPtr();
    void endBackStack();

    /// What the window asks of the command bar from the moment it is built counts as asked as it enters,
    /// until it first enters: most full-screen windows hide the bar as they are built.
    std::optional<commandBar::Requests> barWhenBuilt_ = commandBar::requests();
    /// Whether the bar showed over the window when another took its place; it shows so again on the way back.
    std::optional<bool> barOver_;
    Ref<Zan_LayerWindow> logicParent_;
    Weak<Zan_LayerWindow> subLayer_;
    Ref<Timelines> timelines_;
    TutorialAnchors anchors_;
    bool dirty_ = false;
    bool awaitsFirstTick_ = false;
    StoreChanges::Following storesFollowed_ =
        StoreChanges::ofEveryStore().follow([this] { onStoresChanged(); });
};
