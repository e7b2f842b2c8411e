// The Dragon raid's map: five islands with their bosses, the big boss's island, every player's aircraft,
// a panel per island with its blood and bonuses, the stage clock and the big boss's clock. Activated islands
// show a route of dots to the big boss until it wakes.
#pragma once

#include "Game/raids/view/dragon/DragonParts.h"
#include "Game/raids/view/map/RaidMapWindow.h"

class Vey_NodeSmallBossPoint;

class Vey_LayerDragonMain : public RaidMapWindow {
public:
    Vey_LayerDragonMain();

    /// The reward boxes of a victory.
    void ToEnd();

protected:
    void bind(LayoutBinder& layout) override;

private:
    static constexpr int smallIslands = 5;

    /// With the activation and its bonuses.
    struct BossPanel : RaidBossLine {
        Member<Node> unactive, active;
        Member<Label> attack, beAttack;
    };

    void buildIslands();
    void buildAircraft();
    void tikctime();
    void updateBossInfo(int islandID);
    void redrawIslands(bool animate);
    void toAddPointsByTarget(int islandID, bool animate);
    void toDelPointsByTarget(int islandID);
    int activatedIslands() const;
    Point bigBossEgg() const;

    void onDamageClicked();
    void onUpdate();
    void onMoveReply(const struct RaidResult& reply);
    void onIslandDetail(const struct CarlosRelicIslandDetailReply& reply);
    void onWarEnd(const struct CarlosRelicWarEnd& push);

    DragonParts parts_;
    std::array<BossPanel, smallIslands> panels_;
    Member<Node> bossTime_;
    Member<Label> bossTimeText_;
    Weak<Vey_NodeSmallBossPoint> bigBoss_;
    std::map<int, std::vector<Weak<Node>>> routes_;
};
