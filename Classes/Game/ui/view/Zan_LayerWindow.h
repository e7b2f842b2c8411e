// The base of every screen, pop-up and list cell: a layout with its bindings, one redraw after `dirty`,
// reply handlers that end with the window, and the back stack.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/ui/view/LayoutBinder.h"
#include "engine/scene/Layer.h"

/// Where a pushed window goes.
enum class Push {
    /// It takes the pusher's place, and the pusher comes back when it pops.
    inPlace,
    /// It becomes the pusher's child, over it.
    onTop,
};

/// Whether the window that a pop returns to is marked dirty.
enum class Reset { no, yes };

enum class BackStack { keep, drop };

class Zan_LayerWindow : public Layer, public MessageListener {
public:
    /// Has onResetWnd run on the next tick. Handlers call this and never redraw themselves.
    void dirty() { dirty_ = true; }

    void pushLayer(Ref<Zan_LayerWindow> window, Push where);
    void popLayer(Reset reset);
    void replaceLayer(Ref<Zan_LayerWindow> window, BackStack backStack);
    void replaceSubLayer(Ref<Zan_LayerWindow> window);
    Zan_LayerWindow* getLogicParent() const;
    Zan_LayerWindow* getSubLayer() const;

    virtual bool getShowRoleInfoPanel() const { return showRoleInfoPanel_; }

protected:
    /// Names the members and buttons of the window's layouts.
    virtual void bind(LayoutBinder&) {}
    /// Redraws everything from the managers.
    virtual void onResetWnd() {}
    virtual void tick(float seconds);

    /// Reads the window's own layout, adds it, takes its size and timelines, and marks the window dirty.
    /// Called in the constructor; a base class that leaves bind to its subclasses calls it in init.
    Node* loadLayout(std::string_view file);
    /// Reads a further layout with this window as its owner, and adds it nowhere.
    Ref<Node> loadResource(std::string_view file);
    /// Those of the window's own layout; never null.
    Timelines* timelines() const;

    /// Marks the window dirty whenever one of these replies arrives.
    void redrawOn(std::initializer_list<MessageId> ids);

    bool showRoleInfoPanel_ = false;

private:
    bool dirty_ = false;
};
