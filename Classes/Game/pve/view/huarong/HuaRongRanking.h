// The panel with today's or yesterday's ten best of one difficulty, and what each place earns.
#pragma once

#include "Game/pve/data/Zan_EventData2.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// Its owner marks it dirty when a list arrives.
class HuaRongRanking : public Zan_LayerWindow {
public:
    enum class Day { today, yesterday };

    HuaRongRanking();

    static void ask(Day day, int star);

private:
    template <class T>
    using Column = std::array<Member<T>, HuaRongTables::rewardedRanks>;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    uint8_t shownStar() const;
    void setDay(Day day);
    void onDayClick(Day day);

    Member<Label> title_;
    Member<MenuItem> today_, yesterday_;
    std::array<Member<MenuItem>, HuaRongTables::stars> stars_;
    Column<Node> boards_;
    Column<Label> names_, scores_, rewards_;
    Color normalColor_, ownColor_;
    Day day_ = Day::today;
};
