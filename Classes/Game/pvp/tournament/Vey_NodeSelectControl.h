// The selector cells of the tournament guess windows: one player or one stake, marked when chosen. A tap
// goes to the nearest Vey_ControlEventDelegate among the cell's ancestors.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeSelectControl;

class Vey_ControlEventDelegate {
public:
    virtual void onControlClicked(Vey_NodeSelectControl& cell) = 0;

protected:
    ~Vey_ControlEventDelegate() = default;
};

class Vey_NodeSelectControl : public Zan_LayerWindow {
public:
    /// An empty file name keeps the default layout.
    explicit Vey_NodeSelectControl(std::string_view file = {});

    void select() { setSelected(true); }
    void unselect() { setSelected(false); }
    bool getSelected() const { return selected_; }
    void setText(std::string_view text);
    /// Shows "ServerID" with the text of a shown server number; zero hides it.
    void setServerIDText(int shownNumber);

protected:
    /// For a subclass that loads its own layout.
    struct Unloaded {};
    explicit Vey_NodeSelectControl(Unloaded) {}

    void bind(LayoutBinder& layout) override;

private:
    void onButtonClicked();
    void setSelected(bool selected);

    bool selected_ = false;
    Member<MenuItem> selectFlag_;
    Member<Label> text_, serverID_;
};

/// A stake. Unlike the player cell it keeps the press effect and leaves its server line as laid out.
class Vey_NodeSelectCoin : public Vey_NodeSelectControl {
public:
    explicit Vey_NodeSelectCoin(std::string_view file = {});
};
