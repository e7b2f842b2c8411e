// A button in the strip of the activity hub, which shows its activity's window inside the hub, whichever
// feature owns the activity. The hub defines it, in events/view/hub.
#pragma once

#include "Game/player/view/entries/ActivityHub.h"
#include "Game/player/view/entries/EntryWnd.h"

class Vey_NodeSubActivatyEntry : public EntryWnd {
public:
    /// With the layout that the activity table names for the type.
    explicit Vey_NodeSubActivatyEntry(int type);

    /// The room that the strip gives each button.
    static Size getCellSize();

    void setSelect(bool selected);
    /// Opens the activity from the level that the activity table asks for.
    virtual void onEntranceClicked();

protected:
    Vey_NodeSubActivatyEntry(int type, std::string_view layout) : EntryWnd(type) { loadButton(layout); }

    void onResetWnd() override { showNews(); }
    /// For a button whose layout has no picture and name of its own.
    void showFace(std::string_view frame, std::string_view name);
    /// Selects the button and shows the entrance's window in the hub.
    void open();
    /// Null unless the hub is the current feature window.
    static ActivityHub* hub();

private:
    void bind(LayoutBinder& layout) final;

    Member<Sprite> picture_;
    Member<Label> name_;
    Member<Node> selection_;
};
