// The union war's battle phase: both sides' fighters on a map, the stars, the time left, the report; and a
// fighter's record, from which an enemy is attacked and every fight replayed.
#pragma once

#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionWarMessages.h"

// A fighter on the map or in his record. It holds a side and a role id, not a pointer to the
// fighter, so it does not depend on where the war's data keeps him between redraws.
class Zan_NodeUnionFightUnite : public Zan_LayerWindow {
public:
    Zan_NodeUnionFightUnite(bool isOur, uint32_t roleID);

    bool getIsOur() const { return isOur_; }
    uint32_t getRoleID() const { return roleID_; }
    void setIconScale(float scale);
    /// Only the figure, as the fight record shows it.
    void hideInfo();
    void onFighterClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    bool isOur_;
    uint32_t roleID_;
    Member<Sprite> face_;
    // Shown from the first on, as many as the fighter has attackTimes; stars_ follows defineTimes
    // in the same way.
    std::array<Member<Node>, 3> fights_;
    std::array<Member<Node>, 5> stars_;
    Member<Label> score_, name_;
    Member<Node> active_, nameNode_, getStar_, starNode_, menu_;
};

// The map window. Closing it by the button or at the end of the battle runs through close(), which
// also clears the marked fighter.
class Zan_LayerUnionWarMain : public Zan_LayerWindow {
public:
    // Sizes the place arrays and limits the figures made, so it has to agree with the numbered
    // places in the layout.
    static constexpr int placesPerSide = 20;

    Zan_LayerUnionWarMain();

    Zan_NodeUnionFightUnite* getFigure(bool isOur, int place) const;
    void onCloseClick() { close(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tickTime();
    /// The union's bar comes back however the map closes.
    void close();
    void showStars();
    void onRecords(const FamilyGetFightRecordListReply& reply);
    void onHistory(const FamilyfightGetFighterHistoryReply& reply);

    Ref<ScrollView> view_;
    // Index 0 is the own side and 1 the enemy. Within a side, the position equals the fighter's
    // place on the map.
    std::array<std::vector<Ref<Zan_NodeUnionFightUnite>>, 2> figures_;
    Member<Label> unionName1_, unionName2_, serverName1_, serverName2_, timeCount_;
    Member<Node> mapArea_;
    std::array<Member<Sprite>, 3> ourScore_, enemyScore_;
    std::array<Member<Node>, placesPerSide> ownPlaces_, enemyPlaces_;
};

// One fighter's record. The manager's mark has to be set before this is made, as the constructor
// takes the subject from it.
class Zan_LayerUnionFightDetail : public Zan_LayerWindow {
public:
    Zan_LayerUnionFightDetail(std::vector<Zan_UnionFighteRecord> records, std::string title);

    int getCount() const { return static_cast<int>(records_.size()); }
    bool isAttackLocked() const { return locked_.pending(); }
    void onBattleClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showRecords();
    void attack();
    void onAttacked(const FamilyFightAttackResult& reply);
    void onStars(const FamilyfightUpdateStarInfo& push);

    // Handed over at construction; star pushes about this fighter append to it.
    std::vector<Zan_UnionFighteRecord> records_;
    std::string title_;
    uint32_t roleID_ = 0;
    bool isOur_ = false;
    // Set when an attack is sent and ended by the next redraw.
    PendingRequest locked_;
    RowList list_;
    Member<Node> attackButton_, scroller_, figureHolder_;
    Member<Label> roleName_, score_, emptyHint_;
    std::array<Member<Node>, 3> fights_;
    std::array<Member<Node>, 5> stars_;
};
