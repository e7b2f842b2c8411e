/*
 * Builds a row of stops from the manager's list of bosses and redraws them from the same manager,
 * so the window itself keeps just an id and two cell pointers per stop. New self info rebuilds the
 * stops, while replies about bought times and rewards touch only the label or the boxes. A won
 * challenge sets advances_ and marks the window dirty; the next onResetWnd spends that flag by
 * moving the map to the boss to fight.
 */
#include "Game/pve/view/bounty/Vey_LayerBounty.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/view/bounty/BountyCells.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Vey_LayerBounty::Vey_LayerBounty() {
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_main_rewardchapter.ccbi");
    // The layout's own colour is read before resetList, because showTimes may already turn the
    // label red there and needs this one to turn it back.
    timesColor_ = times_->getColor();
    resetList();

    onArrival({BountySelfInfoReply::id}, [this] { resetList(); });
    onArrival({BountyBuyTimesResult::id}, [this] { showTimes(); });
    onArrival({BountyGetRewardResult::id}, [this] {
        for (const Stop& stop : stops_) stop.box->redraw();
    });
    listen<BountyChallengeResult>([this](const auto& reply) {
        if (reply.result != 1) return;
        advances_ = true;
        dirty();
    });
}

void Vey_LayerBounty::bind(LayoutBinder& layout) {
    map_.bind(layout);
    layout.members("m_pBox{}", boxHolders_, 0);
    layout.member("m_pNodeContent", mapArea_);
    layout.member("m_pTimeTick", timeLeft_);
    layout.member("m_pTimes", times_);
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
    layout.button("onBuyClick", [] { offerBountyChallenge("购买次数", "是否花费%d钻石增加1次挑战次数?"); });
}

void Vey_LayerBounty::resetList() {
    const Vey_BountyManager& bounty = *Vey_BountyManager::getInstance();
    const auto bosses = bounty.getUnitArray();
    // The stops hold raw pointers to the cells of the old map, so they are dropped before a new
    // map is shown. The box holders are emptied too and used again in the loop below: loading the
    // map has to fill them anew.
    stops_.clear();
    boxHolders_ = {};
    map_.show(*mapArea_, [&]() -> Ref<Node> {
        // The server may name a kind of dungeon that has neither bosses nor a map.
        if (bosses.empty()) return nullptr;
        return loadResource(format("ccbfiles/obj_rewardchapter_map%d.ccbi", bounty.getType()));
    });
    map_.setBounces(false);
    // A list longer than the map is cut at stopCount, which is also the size of boxHolders_. An
    // empty list makes no stops.
    for (int index = 0; index < std::min<int>(static_cast<int>(bosses.size()), StopMap::stopCount); ++index) {
        const auto boss = make<Vey_NodeBountyDungeon>(bosses[index]);
        const auto box = make<Vey_NodeBountyBox>(bosses[index]);
        map_.place(index, boss);
        addCentered(*boxHolders_[index], box);
        stops_.push_back({bosses[index].chapterID, boss, box});
        const Vey_BountyUnit* unit = bounty.getUnitByID(bosses[index].chapterID);
        if (unit && unit->isOpen()) map_.showPathTo(index);
    }
    // Set before the redraw, so that a newly built map goes to its boss at once.
    advances_ = true;
    onResetWnd();

    // When the time is up the manager asks for new self info; its arrival runs resetList, which
    // starts the next countdown.
    countdown_.start(
        bounty.getFreshTime(),
        [this](int left) { timeLeft_->setText(NSGameHelper::formatTimeStringHMS_colon(left)); },
        [] { Vey_BountyManager::getInstance()->cs_bounty_self_info(); });
}

void Vey_LayerBounty::onResetWnd() {
    showTimes();
    for (const Stop& stop : stops_) {
        stop.boss->redraw();
        stop.box->redraw();
    }
    // The flag is spent even if no boss qualifies below, so later redraws leave the map where the
    // player has scrolled it.
    if (!std::exchange(advances_, false)) return;
    for (int index = 0; const auto& [bossId, boss, box] : stops_) {
        const Vey_BountyUnit* unit = Vey_BountyManager::getInstance()->getUnitByID(bossId);
        // The first open boss still standing is the target: with stops 0 to 2 defeated and 3 open,
        // the map goes to 3. With none such it stays put.
        if (unit && unit->isOpen() && !unit->isDefeated())
            return map_.advanceTo(index, {{boss, boss->getShowSprite()}, {box, box->getShowSprite()}});
        ++index;
    }
}

void Vey_LayerBounty::showTimes() {
    constexpr Color noneLeft{231, 27, 14};
    const int left = Vey_BountyManager::getInstance()->getRestTimes();
    times_->setText(shown::count(left) + "/10");
    times_->setColor(left == 0 ? noneLeft : timesColor_);
}
