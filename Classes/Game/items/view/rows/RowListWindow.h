// The base of the windows that are a list of rows: a subclass gives the layout, the ids and the row of an id.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// The subclass's constructor calls loadLayout. Every redraw lists the ids anew and keeps the scroll place.
class RowListWindow : public Zan_LayerWindow {
public:
    /// For the selectors "onCloseClick" and "onCloseClicked".
    virtual void onCloseClicked() { popLayer(Reset::yes); }

protected:
    /// With the name of the layout's node that the list fills.
    explicit RowListWindow(std::string_view holderName) : holderName_(holderName) {}

    virtual std::vector<uint64_t> listedIds() = 0;
    /// Called as the row scrolls into view, when its item may be gone.
    virtual Ref<Node> makeRow(uint64_t id) = 0;

    // An override calls its base.

    void bind(LayoutBinder& layout) override {
        layout.member(holderName_, holder_);
        layout.button("onCloseClick", &RowListWindow::onCloseClicked);
        layout.button("onCloseClicked", &RowListWindow::onCloseClicked);
    }
    void onResetWnd() override {
        list_.show(holder_, listedIds(), [this](uint64_t id) { return makeRow(id); });
    }

    Node& listHolder() const { return *holder_; }

    /// Call it before opening a pop-up: rows that are made after it would get touches through its shield.
    void redrawNow() {
        dirty();
        redrawIfDirty();
    }

    RowList list_;

private:
    std::string holderName_;
    Member<Node> holder_;
};
