// One head of the home hub's friend strip, or the player's own beside it: the portrait and name, marks for a
// pet ready to mate and for coin or reputation crops to collect, and a tap that visits that home.
#pragma once

#include "Game/ui/view/Widget.h"

struct Zan_DataFriend;

class Vey_NodeHomeLandRoleHead : public Widget {
public:
    /// `shownRoleID` is whose home the hub shows, 0 for the own.
    explicit Vey_NodeHomeLandRoleHead(uint32_t shownRoleID);

    /// Null for the player's own head. The hub calls it again whenever a cell is reused.
    void setObject(const Zan_DataFriend* person);
    Size getSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void showMarks(bool pet, bool coin, bool reputation);
    void onClick();

    uint32_t shownRoleID_;
    /// 0 for the own head.
    uint32_t roleID_ = 0;
    bool isOwn_ = true;
    Member<Node> cellSize_, selected_, petMark_, coinMark_, reputationMark_;
    Member<Sprite> face_, border_;
    Member<Label> name_;
};
