// The frame of a raid's map window: the map in a scroll view, its points and its aircraft, each found by
// its id or its player's key, the party's entrance, and the way back to the airport. A raid's own window
// says which layouts it reads, which nodes it puts on the map and what its replies do.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/raids/view/map/RaidMapPoint.h"

/// A boss's line on the panel of a raid's map: its nature, its name, its blood as a bar and in per cent.
struct RaidBossLine {
    /// Binds the members numbered n.
    void bind(LayoutBinder& layout, int n);

    Member<Sprite> nature;
    Member<ProgressTimer> bar;
    Member<Node> info;
    Member<Label> name, percent;
};

/// The party's entrance at (0, 0) of a raid's window, where the feature stands.
/// The party's entrance over a raid's window; on the place given, when the window keeps one for it.
void addPartyEntrance(Zan_LayerWindow& window, Node* place = nullptr);

class RaidMapWindow : public Zan_LayerWindow {
public:
    RaidMapPoint* getResByID(int pointID) const;
    RaidAircraft* getCraftByID(RaidPlayerKey key) const;
    /// The end of the war has come: from now on the window only closes the wait box.
    bool hasEnded() const { return ended_; }
    RaidKind raid() const { return raid_; }

protected:
    explicit RaidMapWindow(RaidKind raid);
    ~RaidMapWindow() override;

    void bind(LayoutBinder& layout) override;
    /// How a map meets its view: larger, it scrolls; or it is shown whole, made smaller where the view is
    /// too small for it and centred where the view is larger.
    enum class MapFit { scrolls, whole };
    /// Reads the window's layout, and the map into a scroll view the size of "m_pNodeMap".
    void loadMap(std::string_view windowFile, std::string_view mapFile, MapFit fit = MapFit::scrolls);
    Node* map() const { return map_; }
    /// Points and aircraft go onto this node of the map; the map itself unless a raid gives another.
    Node* field() const { return field_ ? field_.get() : map_.get(); }
    void setField(Node* field) { field_ = field; }

    /// Tags 40, 41 and so on, in the order they come.
    RaidMapPoint* addPoint(Ref<RaidMapPoint> point, Point position);
    /// Tags 100, 101 and so on; the node flies from its record at once.
    RaidAircraft* addAircraft(Ref<RaidAircraft> aircraft, RaidPlayerKey key);
    /// Redraws the aircraft of these players, where the map has them.
    void updateAircraft(const std::vector<RaidPlayerKey>& keys);
    /// Scrolls the map so that the point of it is in the middle of its view, as far as the map goes.
    void centreOn(Point onMap);
    void endWar() { ended_ = true; }

    void onCloseClick();

    Member<Node> mapHolder_;
    /// Where the raid's chat button goes, in a layout that has the place.
    Member<Node> chatHolder_;
    /// Where the party's entrance goes, when the window keeps a place for it.
    Member<Node> partyHolder_;

private:
    RaidKind raid_;
    bool ended_ = false;
    Ref<ScrollView> view_;
    Weak<Node> map_;
    Weak<Node> field_;
    std::map<int, Weak<RaidMapPoint>> points_;
    std::map<RaidPlayerKey, Weak<RaidAircraft>> aircraft_;
};
