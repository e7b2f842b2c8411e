// The aircraft panel of the raids' sign-up windows: the player's aircraft and its next level with what the
// upgrade costs, and a row of the aircraft of his line, from which he picks the one to fly. A special
// aircraft of the row is switched on for a time with an item. The pick goes to the server at a sign-up.
#pragma once

#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerPlaneUpdate : public Zan_LayerWindow {
public:
    Vey_LayerPlaneUpdate();

    /// Tells the server the picked aircraft, when it is one that the player may fly and not flying yet.
    void toSendSelectPlane();
    /// Picks the aircraft and brings it into view.
    void moveToSelect(int id);
    int getSelectType() const { return picked_; }
    int getIndexType() const { return picked_ - baseID_; }

    void onLevelUpClick();
    void onActiveClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void onExit() override;

    void buildRow();
    void updataePlaneInfo();
    void showNextLevel(bool withMaterials);
    /// The upgrade's materials against what the player has now.
    void showMaterials();
    void updateSpecailPlane();
    void showActivationCost();
    void showFigure(Node& holder, int id);
    void onRowScrolled();
    void onUpgraded(uint8_t result);
    void onSwitchedOn(uint8_t result);
    int level() const;

    std::vector<int> row_;
    int baseID_ = 0;
    int picked_ = 0;
    int previous_ = 0;
    uint16_t activationItem_ = 0;
    bool haveEnough_ = false;
    bool unlocking_ = false;
    PendingRequest upgrading_;
    /// The level that the upgrade under way raises.
    int upgradedFrom_ = 0;
    /// The materials are on show, and follow the bag and the purse.
    bool materialsShown_ = false;
    bool settling_ = false;
    /// The row slides to the page that a release picked.
    bool sliding_ = false;
    float pageWidth_ = 0;

    Member<Label> time_, name1_, des1_, name2_, des2_, name3_, des3_, costName_;
    std::array<Member<Node>, 5> materials_;
    Member<MenuItem> upButton_;
    Member<Node> nowPlane_, nextPlane_, full_, update_, maxPlane_, animation_, toActive_, actived_,
        otherCard_;
    Member<Sprite> costIcon_;
    Ref<ScrollView> icons_, figures_;
};

/// One aircraft of the panel's row: its picture, a lock while the player cannot fly it, and a frame while
/// it is picked. Its tag is its aircraft's id.
class Vey_NodeAirPlaneIcon : public Zan_LayerWindow {
public:
    explicit Vey_NodeAirPlaneIcon(int id);

    void checkLock();
    void onSelect();
    void onUnSelect();
    void onPlaneSelect();

private:
    void bind(LayoutBinder& layout) override;

    int id_;
    Member<Node> select_, size_, lock_;
    Member<Sprite> icon_;
};
