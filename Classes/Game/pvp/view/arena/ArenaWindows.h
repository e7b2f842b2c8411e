// The arena's windows: the main window of the arena entrance and its plainer twin on the PVP page, each with
// the ladder, the battle reports and the top eight in tabs; the PVP page; the arena banner; and the window
// after a free fight.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/entries/Vey_NodeBannerEntry.h"
#include "Game/pvp/data/ArenaMessages.h"
#include "Game/pvp/view/arena/ArenaReports.h"

class Vey_Championship;

/// What the arena entrance's window has that the PVP page's does not.
struct ArenaWindowKind {
    /// The rank, its reward and its countdown; the reward and shop buttons; the report panel.
    bool full = true;
    /// The tabs' lists lie in this container, or the ranking's alone does.
    std::string_view listContainer = "m_pContainer2";
};

class ArenaWindow : public Vey_FunctionMainWnd, public Zan_ReportBoxDelegate {
public:
    enum Tab { ranking = 0, reports = 1, topEight = 2 };

    explicit ArenaWindow(ArenaWindowKind kind);

    Tab getTab() const { return tab_; }
    void onBeatBackClicked(Zan_NodeReportBox&) override {}
    void onReplayClicked(Zan_NodeReportBox& box) override;
    void onEnter() override;

    void OnClickScramble();
    void OnClickReport();
    void OnClickReportTop8();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void timeTick();
    void showRestCount();
    void showList(const Ref<Node>& list, Node& container);
    Vey_Championship* entrance() const;

    void onCloseClick();
    void OnClickPVPshop();
    void onEnterReport();
    void onCloseReportClick();
    void OnClickReward();

    ArenaWindowKind kind_;
    Tab tab_ = reports;
    int64_t rewardTime_ = 0;
    p_pvp_replay_info replay_;

    Member<Label> mailNum_, restCount_, restRecovery_, countdown_, rank_, points_, reputation_, coin_;
    Member<Node> mailBadge_, container_, container2_, titlePanel_, reportPanel_;
    Member<MenuItem> reportTab_, topEightTab_, rankingTab_;
};

class Vey_ChampionshipFunctionDialog : public ArenaWindow, public Voiced<Voice::championship> {
public:
    Vey_ChampionshipFunctionDialog() : ArenaWindow({}) {}
};

class Zan_PvpTable : public ArenaWindow {
public:
    static Ref<Zan_PvpTable> create() { return make<Zan_PvpTable>(); }
    Zan_PvpTable() : ArenaWindow({.full = false, .listContainer = "m_pContainer"}) {}
};

/// The PVP page of the main scene. Its arena page shows the arena's plainer window; its other pages only
/// take their number.
class Zan_LayerPVP : public Zan_LayerWindow {
public:
    enum Page { arena = 16, treasureRob = 17, kingBattle = 18, further = 20 };

    explicit Zan_LayerPVP(int page = arena);

    int getLayerPVPType() const { return page_; }
    void setLayerPVPType(int page) { page_ = page; }
    void enterLayer(int page);

    // Each page opens at the level of its feature.
    void onClickPvpRanking() { enterPage(arena, FunctionType::championship); }
    void onClickTreasureRob() { enterPage(treasureRob, FunctionType::stoneWar); }
    void onPVPKingClicked() { enterPage(kingBattle, FunctionType::kingRace); }

private:
    void enterPage(Page page, int functionType);

    int page_ = arena;
};

/// The arena's banner, marked while challenges are left.
class Vey_ChampionshipEntryDialog : public Vey_NodeBannerEntry {
public:
    Vey_ChampionshipEntryDialog();

private:
    bool hasNews() const override;
};

/// After a free fight: back, fight the same player again, or compare line-ups. The buttons act once.
class Vey_LayerResultPVPFree : public Zan_LayerWindow {
public:
    Vey_LayerResultPVPFree(bool won, uint32_t opponentID);

private:
    void bind(LayoutBinder& layout) override;
    void leave();

    uint32_t opponentID_;
    bool done_ = false;
};
