// A mine of the Karos map: its island and keeper, the effect of who holds it or is taking it, and how many
// aircraft of the own camp are inside. Entering it opens the rob window.
#pragma once

#include <string>

#include "Game/raids/view/map/RaidMapPoint.h"

struct Vey_Carlos_Mine;

/// The effect that shows who holds a mine or is taking it, as the map's mine and the rob window show it.
struct MineHoldLook {
    std::string file;
    /// Until the hold changes by itself, as a capture ends; 0 when it will not.
    int64_t secondsLeft = 0;
};
/// Loads the effects' sheet.
MineHoldLook mineHoldLook(const Vey_Carlos_Mine& mine);

class Vey_NodeResoucePoint : public RaidMapPoint {
public:
    explicit Vey_NodeResoucePoint(int8_t mineID);

    /// Takes the manager's mine of this id.
    void setData();
    /// The manager's mine has changed.
    void updateRes();
    void refresNum();

protected:
    void bind(LayoutBinder& layout) override;
    int ownGoal() const override;
    void go() override;
    void enter() override;

private:
    Vey_Carlos_Mine* mine() const;
    void placeButtons();
    void whenTickOver();

    bool firstData_ = true;
    std::string effect_;

    Member<Sprite> island_, tens_, units_;
    Member<Node> count_;
};
