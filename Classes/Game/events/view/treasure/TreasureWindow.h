// What the treasure hunt's window and the turn table's have in common: the board of prize cells, the bar of
// five base boxes, the countdown to the stop and the end, the place and the value, the top list and its
// reward, the refresh, the flight of won prizes to the bag, the touch shield of a show and the box that
// sums up a skipped one. Each keeps its own show: the running light of the hunt, the wheel of the turn table.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/events/data/TreasureEvent.h"
#include "Game/events/view/treasure/Zan_GuiKingStoreHouseItems.h"
#include "Game/events/view/treasure/Zan_NodeKingHouseRankUint.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class ProgressTimer;
}

/// How one event's window differs from the other's.
struct TreasureFace {
    std::string_view layout;
    int cellCount;
    TreasureEvent& (*event)();
    Zan_LayerKingHouseRankList::Source rankSource;
    MessageId rankingId;
    MessageId rankRewardId;
    /// The title of a box that is not reached yet.
    std::string_view unreachedBoxTitleId;
    ResultTexts rankRewardFailures;
    /// The hunt shows the single reward of an opened box by itself, the turn table in the list pop-up.
    bool singleBoxRewardAlone;
};

class TreasureWindow : public Zan_LayerWindow, public Zan_MsgListDelegate {
public:
    static constexpr int shieldTag = 998;
    static constexpr int rechargeBoxTag = Tag::keptBox;
    static constexpr size_t boxCount = 5;

    int getBoxIndexLastGet() const { return boxIndexLastGet_; }

protected:
    explicit TreasureWindow(const TreasureFace& face);

    /// Reads the layout and draws it: a subclass calls it at the end of its constructor.
    void build();
    void bind(LayoutBinder& layout) override;
    /// The groups and buttons of the stage the event is in; called every second as well.
    virtual void showStage() = 0;
    void onListRemoved() override { dirty(); }

    TreasureEvent& event() const { return face_.event(); }
    /// The window over which pop-ups open.
    Zan_LayerWindow& host();
    CPropBox* cell(int index) const;
    void drawCell(int index, bool blink);
    void drawAllCells(bool blink);
    /// Place, value and free times.
    void showLabels();
    void updateProgressNodes();

    /// A shield over the whole screen; with a hole, the given node's box stays touchable.
    void coverWithShield(const Node* hole);
    void removeShield();
    /// The prizes of the hits, but for the lamp bursts and doubles, fly from their cells to the bag.
    void flyToBag(const std::vector<p_treaHouse_card>& hits);
    /// On the all-events screen when the window is one of its pages, else on the running scene.
    void showGains(const Zan_MessageDetails& rows);
    /// What a skipped show still had to give, at once.
    static void showSkipped(const RewardValues& rewards);
    static void offerRecharge();

    void onRefreshed(uint8_t result, ResultTexts failures);
    void onBoxOpened(uint8_t result);

    Member<Label> searchValue_, currentRank_, freeTimes_, refreshPrice_, onePrice_;
    Member<Node> freeNode_, expendNode_, refreshNode_, honoreeNode_;

private:
    void showCountdown();
    void onEventOver();
    void onBoxTapped(int index);
    void onRankBarClicked();
    void onRankRewardClicked();

    const TreasureFace& face_;
    std::array<Member<Node>, 16> holders_;
    std::vector<Ref<CPropBox>> cells_;
    std::array<Member<MenuItem>, boxCount> boxes_;
    std::array<Member<Label>, boxCount> thresholds_;
    std::array<Member<Sprite>, boxCount> stepPoints_;
    Member<Node> lastTime_, lastTime2_;
    Member<Label> stopTime_;
    Member<engine::ProgressTimer> progress_;
    int boxIndexLastGet_ = 0;
    /// The top list asked for, which opens with its reply; one that never comes opens nothing later.
    PendingRequest rankingAsked_;
};
