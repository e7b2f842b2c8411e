// An island of the Dragon raid's map: a small island with its boss, beaten, then activated; or the big
// island, empty, an egg, then the big boss with its hit points. Activate flies there first if need be.
#pragma once

#include "Game/raids/view/map/RaidMapPoint.h"

struct Vey_Dragon_island;

class Vey_NodeSmallBossPoint : public RaidMapPoint {
public:
    enum Size { small = 0, big = 1 };

    Vey_NodeSmallBossPoint(int islandID, Size size);

    /// Takes the manager's island of this id.
    void setData();
    void updateRes();
    Node* getEgg() const { return egg_; }

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    int ownGoal() const override;
    void go() override;
    void enter() override;
    bool canTap() const override;
    void onTapRefused() override;
    bool goesOnDoubleTap() const override { return !enter_->isVisible() && !activate_->isVisible(); }

private:
    Vey_Dragon_island* island() const;
    void placeButtons();
    void drawSmall(Vey_Dragon_island& island);
    void drawBig(Vey_Dragon_island& island);
    void setEffect(std::string_view file);
    void onActivateClick();

    Size size_;
    bool firstData_ = true;
    bool bossShown_ = false;
    std::string effect_;

    Member<Sprite> island_, boss_, revive_, nature_;
    Member<Node> bossNode_, reviveNode_, activate_, egg_, bigHp_;
    Member<ProgressTimer> bigBar_;
};
