// The base of the race's record windows: a list of fights, finals rounds and title lines in a holder of
// the layout, read from the top in the order in which they came, and a replay for each fight or round.
#pragma once

#include <variant>

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/race/view/RaceCells.h"
#include "Game/pvp/race/view/Vey_RaceRecordDelegate.h"
#include "Game/ui/view/RowList.h"

class Vey_PerfectRaceInterface;

/// A row of a race list: a title or a congratulation, a fight, or a round of a finals fight.
using RaceListItem = std::variant<std::string, Vey_RaceRecord, Vey_RaceRoundRecord>;

class RaceRecordWindow : public Vey_FunctionMainWnd, public Vey_RaceRecordDelegate {
public:
    /// Only the race's entrance.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    const std::vector<RaceListItem>& getItems() const { return items_; }

protected:
    RaceRecordWindow();

    /// Null once the entrance has gone.
    Vey_PerfectRaceInterface* race() const { return race_.get(); }
    /// Redraws the list from the items; the window chooses their order.
    void showItems(Node& holder);
    /// Called as each row is made, with its index among the items.
    virtual void onRowMade(size_t /*index*/) {}
    /// Goes back to the race's front window through the entrance.
    void backToRace();
    /// The buttons of the group and finals histories: back to the race, the rule, and one history or the
    /// other.
    void bindHistoryButtons(LayoutBinder& layout);

    std::vector<RaceListItem> items_;
    RowList rows_;
    /// The own records are a dialog of a fixed width; the other lists grow with the screen.
    RaceRowWidth rowWidth_ = RaceRowWidth::list;

private:
    Weak<Vey_PerfectRaceInterface> race_;
};

Ref<Node> rowOf(const RaceListItem& item, RaceRowWidth width = RaceRowWidth::list);
