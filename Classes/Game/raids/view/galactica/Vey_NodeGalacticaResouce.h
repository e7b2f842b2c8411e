// A ship of the Galactica raid's map: it sails to the home its camp steers it to, carries up to five
// aircraft of each camp in its seats, and keeps those who have come beside it and wait to board. Go flies
// the own aircraft to it; Enter takes a seat once the aircraft waits there.
#pragma once

#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/view/map/RaidMapPoint.h"

class Vey_NodeGalacticaResouce : public RaidMapPoint {
public:
    static constexpr int seatsPerCamp = 5;

    /// `seats`, 1, 3 or 5, chooses the ship's figure and panel.
    Vey_NodeGalacticaResouce(int shipID, int seats);

    /// Takes the manager's ship of this id: its place and way, its seats and those who wait.
    void setData();
    /// An update of the ship, which the manager has taken already.
    void updateRes(const Vey_Galactica_Mine_s& change);
    /// The ship again, as a war base info brings it.
    void updateData();
    /// Fills the seats from the ship's lists: a seat that fills lands its aircraft, one that empties sees
    /// it take off, and one whose player is down sees him fall.
    void updatePlayer();

    /// A ship draws no path of its own, so there is none to hide.
    void cleanPoint() {}
    /// Whether the ship was in sight before it came home, and so lands with an animation.
    bool getPreVisible() const { return preVisible_; }
    void setPreVisible(bool visible) { preVisible_ = visible; }
    int seats() const { return seats_; }

protected:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    int ownGoal() const override;
    void go() override;
    void enter() override;
    bool canTap() const override { return !getInPlane(); }

private:
    Vey_GalacticaRes* ship() const;
    std::optional<Point> home() const;
    /// Places the ship where the clock says on its way from `from`, and sails on.
    void sail(Point from, int32_t startSec);
    void showHeading();
    void redraw(const Vey_Galactica_Mine_s& change, bool sameWay);
    void fillSeats(int depth);
    void fillWaiting();
    Node* seat(bool ownCamp, int index) const;
    void toCreateLoadin(Node& seat);
    void toCreateLoadout();

    int seats_;
    float speed_ = 0;
    int8_t moveTarget_ = 0;
    bool sailing_ = false;
    bool preVisible_ = true;
    /// The player seated in each seat, own camp first; 0 for an empty seat.
    std::array<RaidPlayerKey, size_t{2} * seatsPerCamp> seated_{};

    Member<Node> our_, enemy_, public_, atk_, def_, move_;
    std::array<Member<Node>, seatsPerCamp> ourSeats_, enemySeats_;
};
