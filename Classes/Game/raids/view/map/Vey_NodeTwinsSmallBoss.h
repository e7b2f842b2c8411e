// A boss of the Twins raid's map. The small ones wander between the homes of the map, the big ones stand;
// each is alive, destroyed, invincible or not on the map. Entering it opens its fight.
#pragma once

#include "Game/raids/view/map/RaidMapPoint.h"

struct Vey_Twins_Mine;

class Vey_NodeTwinsSmallBoss : public RaidMapPoint {
public:
    enum Size { big = 0, small = 1 };

    Vey_NodeTwinsSmallBoss(int bossID, Size size);

    /// Takes the manager's boss of this id, and flies it towards its home.
    void setData();
    void updateRes();

protected:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    int ownGoal() const override;
    void go() override;
    void enter() override;
    bool canTap() const override;
    const Node* panelGround() const override;

private:
    Vey_Twins_Mine* boss() const;
    /// The boss's name, as its panel on the map shows it.
    std::string name() const;
    void placePanel();
    void placeButtons();
    void showState(bool firstTime);
    void showAndRest();
    Point place() const;
    std::optional<Point> home() const;

    Size size_;
    bool firstData_ = true;
    /// The player's aircraft is on its way here, as far as this point has heard.
    bool headingHere_ = false;

    Member<Sprite> island_, bossPicture_, nature_;
    Member<Node> bossNode_, activate_;
};
