// The one window of the 3v3 match: both teams while the match runs, the featured players and the time to
// the next round while it rests, and the ranking and the two kinds of records.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/data/Match3v3Rules.h"
#include "Game/pvp/data/TeamPkMessages.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"

class Vey_3v3MatchInterface;

class Vey_3v3MatchMain : public Vey_FunctionMainWnd {
public:
    Vey_3v3MatchMain();

    void onEnter() override;
    void onExit() override;
    /// Takes a touch on one of the player's own members, to reorder the team.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    static constexpr int teamSize = 3;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void showOpen();
    void showOwnTeam();
    void showClosed();
    void showList(Match3v3Page page);
    void showTimes();
    void showCountdown();
    void onOpened();

    void showPage(Match3v3Page page);
    void askForPage(Match3v3Page page);
    void onFightClicked();
    void onBuyTimes();
    void onRedraw(TeamPkSide side, bool paid);

    std::optional<int> ownSlotUnder(Point world) const;
    Point slotCentre(int slot) const;
    void slideCell(int cell, int toSlot);
    void sc_team_move(const TeamPkMoveResult& reply);

    std::optional<Match3v3Page> page_;
    Match3v3ListTimes listTimes_;
    /// A list page asked for: it shows with its reply, and the page on show stays if none comes.
    PendingRequest pageAsked_;
    PendingRequest moving_;
    std::optional<Match3v3Page> pageShown_;
    std::string animation_ = "normal";
    bool touchesOn_ = false;
    bool pendingBox_ = false;
    std::optional<int> dragSource_, dragTarget_;
    /// The cell shown in each own slot; they trade places while a move waits for the server.
    std::array<Ref<Node>, teamSize> ownCells_;

    Member<Label> selfRank_, selfScore_, selfPower_, otherPower_, closeTime_, nextTime_, fightTimes_,
        timesCountDown_, emptyHint_;
    std::array<Member<MenuItem>, 4> tabs_;
    Member<Node> openView_, matchView_, freeSelfRefresh_, paidSelfRefresh_, freeOtherRefresh_,
        paidOtherRefresh_, paidSelf_, paidOther_, closedView_, openTime_, closeTimeNode_, listHolder_,
        countDownNode_;
    std::array<Member<Node>, teamSize> numbers_, selfSlots_, otherSlots_;
    RowList list_;
    Countdown roundCountdown_{*this};
    Countdown triesCountdown_{*this};
};
