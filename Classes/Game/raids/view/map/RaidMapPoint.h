// A place on a raid map that the aircraft fly to: a mine, a ship, an island or a boss. Each shows its own
// state; they share the panel that a tap opens (one open on a map), the double tap that flies there, Go and
// Enter, and knowing whether the player's aircraft is inside.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidAircraft;

/// Touches go to the layer that began listening last, whatever is drawn over it: an aircraft that flies
/// under an open panel would take the taps meant for its buttons. A panel's layers listen afresh as it
/// opens, each before the layers inside it, as they do when they enter.
void listenAfresh(Node& panel);

class RaidMapPoint : public Zan_LayerWindow {
public:
    /// The point of that id among the map's children, or null.
    static RaidMapPoint* onMap(const Node* map, int pointID);
    /// The player's own aircraft among the map's children, or null.
    static RaidAircraft* ownAircraft(const Node* map);

    int pointID() const { return pointID_; }
    /// The player's aircraft is inside.
    bool getInPlane() const { return inPlane_; }
    void setInPlane(bool inside) { inPlane_ = inside; }

protected:
    /// `warLead` is how long before the war's end the war begins: Go waits for it.
    RaidMapPoint(RaidKind raid, int pointID, int warLead);

    /// Reads the point's figure and its panel, with this point as their owner.
    Node* loadPoint(std::string_view figure, std::string_view panel);
    void bind(LayoutBinder& layout) override;
    /// An open panel stays on the map where the player saw it while its point wanders on, however the point
    /// moves, so that a finger that aims at a button from what it saw a moment ago still finds it there.
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

    void showPanel();
    void hidePanel();
    /// Where the player's aircraft is for this point when the point redraws from the war's records.
    enum class OwnAircraft { elsewhere, onItsWay, here };
    /// The panel opens as the player's aircraft lands here, or as the map is built with it here, not again
    /// with each of the war's updates: those come every few seconds while the others fight, and each opening
    /// closes the other points' panels, taking from under the player's finger the one that he has just
    /// opened. The panel of a point that he sets off for or leaves closes.
    void panelFollows(OwnAircraft now);
    bool panelShown() const { return panel_ && panel_->isVisible(); }
    Node* panel() const { return panel_; }
    /// The id of the point that the player heads for or stands at.
    virtual int ownGoal() const = 0;
    /// Sends the move and changes the own record at once, as the server will.
    virtual void go() = 0;
    virtual void enter() = 0;
    virtual bool canTap() const { return true; }
    /// A tap that `canTap` refuses; a point that has a reason to give says it here.
    virtual void onTapRefused() {}
    /// Double taps fly only while there is nothing to press on the panel.
    virtual bool goesOnDoubleTap() const { return !enter_->isVisible(); }
    /// What the open panel must stay on, as drawn: a panel held still while its point wanders on goes back
    /// onto the point once it has come clear of this. The point's own figure, unless a kind gives another.
    virtual const Node* panelGround() const { return figure_.get(); }
    /// Where the player's aircraft is now, or else where its record starts.
    Point ownPosition(Point otherwise) const;

    Member<Node> enter_, go_;

private:
    /// `mayScroll`: the map may scroll to show the panel whole, as it opens at a tap or a landing.
    void keepPanelInSight(bool mayScroll);
    void holdPanel();
    void onDetailClick();
    void onGoClick();
    void onEnterClick() { enter(); }

    RaidKind raid_;
    int pointID_;
    int warLead_;
    bool inPlane_ = false;
    OwnAircraft ownAircraft_ = OwnAircraft::elsewhere;
    int64_t lastTap_ = -10;
    Ref<Node> panel_;
    Weak<Node> figure_;
    /// How far the open panel stands from the place that the kind of point gives it: moved inward as it
    /// opened, and back against the point's wandering since.
    Point panelShift_;
    /// Where the open panel stands on the map.
    Point panelOnMap_;
};
