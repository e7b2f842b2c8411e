// A player's aircraft on a raid map, the same in all four raids: its figure in the state of its blood, the
// camp marks, a blood bar and a panel with Look, Fight and Stop. On a map it flies by itself on the server
// clock, along a line to where its record ends or in a chase after a point that moves; in a slot of another
// window it stands still. A RaidAircraftLook says what one raid does differently.
#pragma once

#include <deque>

#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidAircraft;

/// A player of any raid, as the aircraft needs him.
struct RaidFlyer {
    RaidPlayerKey key = 0;
    int32_t roleID = 0;
    int32_t serverID = 0;
    std::string name;
    int fly = 0;
    /// 0 in the raids without camps.
    int8_t camp = 0;
    int blood = 0;
    /// Of a line flight, also its end.
    Point start;
    Point end;
    /// The point that the player heads for or stands at; 0 for none.
    int goal = 0;
    int32_t startSec = 0;
    int32_t rebornSec = 0;
};

enum class RaidMotion {
    /// From the record's start to its end.
    line,
    /// After the map's point of the goal, wherever it goes.
    chase,
};

struct RaidAircraftLook {
    RaidKind raid{};
    /// Also the name by which the panels of one map know each other.
    std::string_view className;
    std::string_view panelFile;
    RaidMotion motion = RaidMotion::line;
    bool hasCamps = false;
    /// The own player's record comes back with the Stop button shown.
    bool stopShownAtOnce = false;

    std::optional<RaidFlyer> (*find)(RaidPlayerKey key) = nullptr;
    RaidPlayerKey (*myKey)() = nullptr;
    /// Changes the own record at once where the player stops, before the server answers.
    void (*stopAt)(Point position) = nullptr;
    /// The Fight button; null where the raid has none.
    void (*fight)(const RaidAircraft& aircraft, const RaidFlyer& target) = nullptr;
    /// Whether an aircraft standing at its goal is inside the point, and so hidden.
    bool (*insideGoal)(const RaidFlyer& flyer) = nullptr;
    /// After a line flight, or when the own aircraft rests at its goal; may be null.
    void (*arrived)(RaidAircraft& aircraft, const RaidFlyer& flyer, bool justLanded) = nullptr;
};

class RaidAircraft : public Zan_LayerWindow {
public:
    explicit RaidAircraft(const RaidAircraftLook& look);

    /// On a map: placed from the record, and flying by itself. Add the node to the map first, with a tag.
    void setData(RaidPlayerKey key);
    /// The manager has changed the record: redraw and fly on from it.
    void upDatePlane();
    /// Standing still at (0, 0) in a slot of another window. `mayFight` lets an enemy's Fight button show.
    void setResData(RaidPlayerKey key, bool mayFight = true);

    void setIsOur();
    /// The aircraft on a panel of its own, which cannot be tapped.
    void setHalf();
    /// Shot down: every button does nothing from now on.
    void dead();
    /// Shows the figure of an aircraft template in the state of the blood.
    void setTemplete(int fly, int blood);

    RaidPlayerKey key() const { return key_; }
    std::optional<RaidFlyer> getPlayerData() const;
    bool isMine() const;
    bool isFlying() const { return flying_; }
    bool isDead() const { return dead_; }
    bool getWillNeedShow() const { return willNeedShow_; }
    void setWillNeedShow(bool show) { willNeedShow_ = show; }

    void showPoint();
    void closePoint();
    void cleanPoint();
    /// Closes the panel unless it belongs to this player: one panel is open on a map.
    void onRecieveOpen(RaidPlayerKey opened);

protected:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    /// On a map, an open panel stays where the player saw it open while the aircraft flies on, so that a
    /// finger that aims at 停 or 攻击 from what it saw a moment ago still finds the button there.
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;
    void onEnter() override;
    void onExit() override;

private:
    void showFlyer(const RaidFlyer& flyer, bool rebuildFigure);
    void fly(const RaidFlyer& flyer);
    std::optional<Point> goalPosition(const RaidFlyer& flyer) const;
    void land(const RaidFlyer& flyer);
    void turnTo(Point along, float seconds);
    void drawPath();
    std::string_view dotPicture(const RaidFlyer& flyer) const;
    float speedOf(int fly) const;

    void onLookClick();
    void onStopClick();
    void onFightClick();
    void onDetailClick();
    void showPanel();
    void hidePanel();
    void fitPanel();
    void holdPanel();
    void trailTouch(float seconds);

    const RaidAircraftLook& look_;
    RaidPlayerKey key_ = 0;
    int shownFly_ = -1;
    float speed_ = 0;
    Point lineEnd_;
    bool flying_ = false;
    bool dead_ = false;
    bool pathShown_ = false;
    bool willNeedShow_ = false;
    /// In a seat of another window rather than on a map.
    bool seated_ = false;
    float sincePath_ = 0;
    Ref<Node> panel_;
    /// Where the layout puts the panel: above the aircraft.
    Point panelAt_;
    /// The panel's size as laid out, with room for every button.
    Size panelSize_;
    /// Where the open panel of an aircraft on a map, and its 停, stand on the map.
    Point panelOnMap_, stopOnMap_;
    /// Where the layout puts 停: beside the aircraft.
    Point stopAt_;
    /// The depth among its siblings while the panel is closed.
    int restDepth_ = 0;
    std::vector<Weak<Node>> dots_;
    Weak<Node> endMark_;
    /// Where a flying aircraft was drawn over the last moments, oldest first, with how long ago.
    std::deque<std::pair<float, Point>> trail_;
    /// The touch area as laid out, around the figure, and those laid along its way.
    Point touchAt_;
    Size touchSize_;
    std::vector<Weak<Node>> trailTouches_;

    Member<Node> craft_, select_, count_, our_, ours_, enemy_, root_;
    Member<Sprite> figure_;
    Member<ProgressTimer> blood_;
    Member<Label> name_;
    Member<Node> stop_, fight_, touch_;
    Member<Menu> menu_;
};
