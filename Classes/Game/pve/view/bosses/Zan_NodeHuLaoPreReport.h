// The report of either world boss: how the last one ended, or who leads the present fight. It stands in the
// place of the boss's screen, and the other tab is another window.
#pragma once

#include "Game/pve/view/bosses/BossWindow.h"
#include "Game/pve/view/bosses/ReportParts.h"

class Zan_NodeHuLaoPreReport : public BossWindow {
public:
    Zan_NodeHuLaoPreReport(const BossEvent& event, BossReport report);

private:
    static constexpr size_t lastReportRows = 11;

    void bind(LayoutBinder& layout) override;
    void showLast();
    void showCurrent();
    void showBossTitle(uint32_t gerTypeID, int level);
    /// Answers how far they reach below the layout.
    float addLuckyPlayers(const std::vector<std::string>& names);

    void onNowClick();
    void onCloseClick();

    BossReport report_;
    HarmRows rows_{lastReportRows};
    Member<Label> bossTitle_, lifetime_;
    Member<Node> ranked_, unranked_, rankedArea_, unrankedArea_, noFight_, luckyPlayers_;
    Member<MenuItem> currentTab_, lastTab_;
};
