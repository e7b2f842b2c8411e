/*
 * Runs the world king's main window: pages for fighters, ranks, battlefield records and own
 * records, fed by one Vey_WorldKingInterface. A tap or page change sends a request through that
 * source, mostly behind a wait message, and the reply's handler removes the message and updates
 * the view. upFighters redraws the fighter cells, onResetWnd the figures, buttons and countdowns
 * around them. The source has to be set before initWindow, which builds the lists and cells that
 * changePage relies on. A fight hands over to the battle, and onEnter plays the streak it reached
 * on return.
 */
#include "Game/pvp/worldking/view/Vey_LayerWorldKingMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/finals/view/Vey_LastAlienWar.h"
#include "Game/pvp/view/arena/Zan_LayerResultPVPRanking.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/data/WorldKingRules.h"
#include "Game/pvp/worldking/view/WorldKingCells.h"
#include "Game/pvp/worldking/view/WorldKingDialogs.h"
#include "Game/pvp/worldking/view/WorldKingLists.h"
#include "Game/rewards/view/ranks/Vey_LayerRankReward.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// Both the number of places asked for and the step of the page arrows, so that pages neither
// overlap nor leave gaps.
constexpr int rankPageSize = 10;
constexpr int recordPageSize = 20;
constexpr float rankWaitSeconds = 5;
/// That of the number sheet's digits.
constexpr float digitWidth = 26;
constexpr int effectTag = 10;

}  // namespace

Vey_LayerWorldKingMain::Vey_LayerWorldKingMain() {
    // These three messages bring new fighters, so they redraw the cells. The figures around the
    // cells are redrawn through redrawOn below.
    onArrival({WorldKingInfoReply::id, Vey_WorldKingTopFive::id, WorldKingFightersUpdate::id},
              [this] { upFighters(); });
    listen(&Vey_LayerWorldKingMain::sc_alien_reset);
    listen(&Vey_LayerWorldKingMain::sc_alien_fight);
    listen(&Vey_LayerWorldKingMain::sc_alien_buy_times);
    // The two rank lists page independently; the flag tells onRankPageCame which start and step
    // belong to the reply, true for kills and false for streaks.
    listen<Vey_WorldKingKillRank>([this](const auto& page) { onRankPageCame(true, page.fighters.size()); });
    listen<Vey_WorldKingMuiltKillRank>(
        [this](const auto& page) { onRankPageCame(false, page.fighters.size()); });
    redrawOn(
        {WorldKingTimesUpdate::id, worldKingNewSelfRecordId, WorldKingStageReply::id, WorldKingSelfRank::id});
}

Vey_LayerWorldKingMain::~Vey_LayerWorldKingMain() {
    // The source is null if setDataSource was never given a fitting one; then there is nothing to
    // leave.
    if (Vey_WorldKingInterface* source = source_.get()) source->cs_alien_leave();
}

bool Vey_LayerWorldKingMain::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    // A source of another type gives null, so this returns false and initWindow refuses to build
    // the window.
    auto* king = dynamic_cast<Vey_WorldKingInterface*>(source);
    source_ = king;
    return king != nullptr;
}

void Vey_LayerWorldKingMain::bind(LayoutBinder& layout) {
    layout.member("m_pSessionttf", session_);
    layout.member("m_pEndTimettf", endTimeText_);
    layout.member("m_pEndTimeTitlettf", endTimeTitle_);
    layout.member("m_pListContainer", listContainer_);
    // The tab's index is its page number: changePage uses the number from onPage{}Clicked to index
    // tabs_, so the two name series in the layout must keep the same order.
    layout.members("shopBtn{}", tabs_, 0);
    layout.member("m_pNodeMailNum", mailBadge_);
    layout.member("m_pMailNum", mailNum_);
    layout.member("m_pFighterContainer", fighterContainer_);
    layout.member("m_pRecordContainer", recordContainer_);
    layout.members("nodePos{}", positions_, 0);
    layout.member("m_pNodeRank", rankNode_);
    layout.member("m_pListContainerL", listLeft_);
    layout.member("m_pListContainerR", listRight_);
    layout.member("m_pTopFiveBtn", topFive_);
    layout.member("LastWarBtn", lastWar_);
    layout.member("m_pResetBtn", resetButton_);
    layout.member("m_pBuyBtn", buyButton_);
    layout.member("m_pRestoreTimesTtf", restoreTimes_);
    layout.member("m_pLeftTimesTtf", leftTimes_);
    layout.member("m_pRestoreTimesTtfD", restoreTitle_);
    layout.member("m_pLeftTimesTtfD", leftTitle_);
    layout.member("m_nChangeArea", changeArea_);
    layout.member("m_pBtnLeft", groupLeft_);
    layout.member("m_pBtnRight", groupRight_);
    layout.member("m_pNumSprite", numSprite_);
    layout.member("m_pNumNode", numNode_);
    layout.member("m_pEffectNode", effectHolder_);
    layout.member("BtnRule", ruleMenu_);
    layout.member("BtnReward", rewardMenu_);
    layout.member("m_pselfMaxKillNumTitle", selfKillTitle_);
    layout.member("m_pselfMaxKillNumTTF", selfKill_);
    layout.member("m_pselfContinousKillNumTTF", selfStreak_);
    layout.member("m_pselfContinousKillNumTitle", selfStreakTitle_);
    layout.buttons("onPage{}Clicked", 4, &Vey_LayerWorldKingMain::changePage, 0);
    layout.button("onCloseClick",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub); });
    layout.button("onLastWarClicked", &Vey_LayerWorldKingMain::onLastWarClicked);
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::worldKing); });
    layout.button("onRewardClicked", [this] {
        if (Ref<Vey_LayerRankReward> reward = Vey_LayerRankReward::create(FunctionType::worldKing))
            pushLayer(reward, Push::onTop);
    });
    layout.button("onTop5Clicked", &Vey_LayerWorldKingMain::onTop5Clicked);
    layout.button("onGuessClicked", &Vey_LayerWorldKingMain::onGuessClicked);
    layout.button("onResetClicked", &Vey_LayerWorldKingMain::onResetClicked);
    // The step's sign is the direction: forward adds a page, back takes one off. onRankPage
    // rejects a step back from the first page.
    layout.button("onLeftNextClicked", [this] { onRankPage(true, rankPageSize); });
    layout.button("onLeftPreClicked", [this] { onRankPage(true, -rankPageSize); });
    layout.button("onRightNextClicked", [this] { onRankPage(false, rankPageSize); });
    layout.button("onRightPreClicked", [this] { onRankPage(false, -rankPageSize); });
    layout.button("onBuyClicked", &Vey_LayerWorldKingMain::openBuyTimes);
    layout.button("onBtnLeftClicked", [this] { onGroupStep(-1); });
    layout.button("onBtnRightClicked", [this] { onGroupStep(1); });
}

bool Vey_LayerWorldKingMain::initWindow() {
    if (!source_) return false;
    const Vey_WorldKingInfo& info = source_->getInfo();
    // Group 0 means that the player has none yet; group 1 is then shown in its place. ownGroup_
    // keeps the group to return to, while shownGroup_ moves with the arrows.
    ownGroup_ = shownGroup_ = info.groupID == 0 ? 1 : info.groupID;
    if (!loadLayout("ccbfiles/gui_main_worldking.ccbi")) return false;
    killEffect_ = loadResource("ccbfiles/obj_worldkill_killeft.ccbi");
    // The effect is optional. Without its layout the window still opens, and playKillEffect
    // returns at once.
    if (killEffect_) {
        killEffect_->setVisible(false);
        effectHolder_->addChild(killEffect_, 1);
        killEffect_->setTag(effectTag);
        effectTimelines_ = Timelines::of(killEffect_);
    }
    for (MenuItem* tab : tabs_) tab->setZoomsOnPress(false);

    // The three list areas fill what the screen leaves them by themselves.
    rank_ = make<Vey_LayerWorldKingRank>(*source_);
    rank_->setScrollSizeL(listLeft_->getContentSize());
    rank_->setScrollSizeR(listRight_->getContentSize());
    // The index is the RecordType's value. goRecordPage finds its list by the same cast, so the
    // two kinds must stay 0 and 1.
    for (int kind = 0; kind < 2; ++kind) {
        records_[static_cast<size_t>(kind)] = make<Vey_LayerWorldKingRecord>(*source_, RecordType{kind});
        records_[static_cast<size_t>(kind)]->setScrollSize(listContainer_->getContentSize());
    }
    for (size_t index = 0; index < cells_.size(); ++index) {
        cells_[index] = make<Vey_NodeWorldKingFighter>(*source_);
        // Hidden until upFighters has data for it, so that no empty cell shows while the first
        // reply is awaited.
        cells_[index]->setVisible(false);
        positions_[index]->removeAllChildren();
        positions_[index]->addChild(cells_[index]);
    }
    // Has to follow the loops above, since changePage detaches rank_ and both record lists and
    // would meet null pointers before they are made.
    changePage(fighters);
    dirty();
    startCountdowns();
    // The finals window opens by itself once the finals run, or when their next phase is told.
    if (!addLastWarLayer()) {
        // Registered only if the finals window could not open yet. Each reply tries again, and the
        // first success ends the listening, so later replies do not open the window anew.
        listen<AlienFinalsInfoReply>([this](const AlienFinalsInfoReply&) {
            dirty();
            if (addLastWarLayer()) stopListening(AlienFinalsInfoReply::id);
        });
    }
    return true;
}

void Vey_LayerWorldKingMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    // Entering without a source leaves the result flag untouched, as there is no window content to
    // play the effect on.
    if (!source_) return;
    // Back from a won fight: the streak it reached.
    const bool fromResult = Vey_LayerResultWorldKingRanking::isEnterResultWorldKing;
    // The flag is shared by all windows, so it is lowered as soon as it is read; otherwise the
    // next entry from elsewhere would play the effect again.
    Vey_LayerResultWorldKingRanking::isEnterResultWorldKing = false;
    // The same limit as in streakDigits: a streak of 1 has no digits and would show an effect
    // without a number.
    if (fromResult && lastKillCount_ > 1) playKillEffect();
}

void Vey_LayerWorldKingMain::playKillEffect() {
    if (!killEffect_ || !effectTimelines_) return;
    // The digit pictures are looked up by names such as 7.png and come from this sheet, so it is
    // loaded before the loop.
    engine::loadSheet("number.plist");
    killEffect_->setVisible(true);
    // A run that was cut short may have left its digits here; they would lie under the new ones.
    numSprite_->removeAllChildren();
    for (const auto& [digit, x] : streakDigits(lastKillCount_, digitWidth)) {
        const Ref<Sprite> sprite = Sprite::create(std::string(1, digit) + ".png");
        // A missing picture leaves a gap, as the other digits keep the places that streakDigits
        // gave them.
        if (!sprite) continue;
        sprite->setPosition({x, 0});
        numSprite_->addChild(sprite);
    }
    // The animation can outlast the window, so the callback holds a weak reference and does
    // nothing once the window is gone.
    effectTimelines_->setOnComplete([self = Weak(this)] {
        if (Vey_LayerWorldKingMain* window = self.get()) {
            window->numSprite_->removeAllChildren();
            window->killEffect_->setVisible(false);
        }
    });
    effectTimelines_->play("Default Timeline");
}

// Pages

void Vey_LayerWorldKingMain::changePage(int page) {
    // First everything is put back to a neutral state: tabs free, lists detached, containers and
    // arrows hidden. The page's own method then shows just what it needs, so a new page's parts
    // have to be reset here too.
    for (MenuItem* tab : tabs_) {
        tab->setEnabled(true);
        tab->setSelected(false);
    }
    rank_->removeFromParent();
    for (const Ref<Vey_LayerWorldKingRecord>& list : records_) list->removeFromParent();
    fighterContainer_->setVisible(false);
    recordContainer_->setVisible(false);
    rankNode_->setVisible(false);
    groupLeft_->setVisible(false);
    groupRight_->setVisible(false);
    page_ = page;
    // The open page's tab is disabled, so tapping it does not send the page's requests again. The
    // page number indexes tabs_ directly and must be within its range.
    tabs_[static_cast<size_t>(page)]->setEnabled(false);
    tabs_[static_cast<size_t>(page)]->setSelected(true);
    rewardMenu_->setVisible(page == fighters);
    ruleMenu_->setVisible(page == fighters);
    switch (page) {
        case fighters: return goFighterPage();
        case ranks: return goRankPage();
        case records: return goRecordPage(RecordType::battlefield);
        default: return goRecordPage(RecordType::own);
    }
}

void Vey_LayerWorldKingMain::goFighterPage() {
    const Vey_WorldKingInfo& info = source_->getInfo();
    // Opening this page drops any group reached with the arrows and goes back to the player's own.
    shownGroup_ = ownGroup_;
    groupLeft_->setVisible(true);
    groupRight_->setVisible(true);
    Zan_Message::showWait();
    fighterContainer_->setVisible(true);
    // Stays disabled until upFighters runs for the reply, so the mode cannot be switched while a
    // list is on its way.
    topFive_->setEnabled(false);
    // A signed-up player sees his opponents while the battlefield is not closed. Everyone else,
    // and everyone once it is closed, gets the top five of the own group. topFiveMode_ must match
    // the request, because upFighters picks its list by it.
    if (info.isSign() && info.isOpen != WorldKingStage::closed) {
        source_->cs_alien_info(WorldKingDirection::refresh);
        topFiveMode_ = false;
    } else {
        source_->cs_alien_first_five(ownGroup_);
        topFiveMode_ = true;
        showGroupCaption(shownGroup_);
        showArrows();
    }
    changeArea_->setVisible(info.isOpen == WorldKingStage::closed);
}

void Vey_LayerWorldKingMain::goRankPage() {
    changeArea_->setVisible(false);
    Zan_Message::showWait(rankWaitSeconds);
    // Both lists begin at the first place again, matching the two requests for start 0 below.
    killRankStart_ = streakRankStart_ = 0;
    source_->cs_alien_kill_continuous_rank(0, rankPageSize);
    source_->cs_alien_kill_num_rank(0, rankPageSize);
    source_->cs_alien_self_rank();
    rankNode_->setVisible(true);
    // One layer holds both rank lists, although it hangs in the left container. The parent check
    // keeps it from being added twice.
    if (!rank_->getParent()) listLeft_->addChild(rank_);
    dirty();
}

void Vey_LayerWorldKingMain::goRecordPage(RecordType kind) {
    changeArea_->setVisible(false);
    Zan_Message::showWait();
    recordContainer_->setVisible(true);
    // Both kinds share the container, and changePage has already detached the other one's list.
    const Ref<Vey_LayerWorldKingRecord>& list = records_[static_cast<size_t>(kind)];
    if (!list->getParent()) listContainer_->addChild(list);
    if (kind == RecordType::own) {
        // Opening the own records has them seen.
        source_->getInfo().newSelfRecord = 0;
        source_->cs_alien_self_record(0, recordPageSize);
    } else {
        source_->cs_alien_record(0, recordPageSize);
    }
    // Redraws the mail badge, which disappears now that the count of new own records is 0.
    dirty();
}

void Vey_LayerWorldKingMain::showGroupCaption(int group) {
    session_->setText(format(getText("10000132"), group));
}

void Vey_LayerWorldKingMain::showArrows() {
    // Hiding the arrows at the ends is what keeps shownGroup_ from 1 to groupNum, since
    // onGroupStep does not check. With 3 groups, group 1 has just the right arrow and group 3 just
    // the left; with a single group both are hidden.
    groupLeft_->setVisible(shownGroup_ > 1);
    groupRight_->setVisible(shownGroup_ < source_->getInfo().groupNum);
}

// Cells

void Vey_LayerWorldKingMain::upFighters() {
    if (!source_) return;
    Zan_Message::removeALLMessage();
    const Vey_WorldKingInfo& info = source_->getInfo();
    // The mode decides between the source's top five and the info's opponents, whichever message
    // caused the call.
    const WorldKingFighters& list = topFiveMode_ ? source_->getTopFive() : info.fighters;
    // All cells are hidden first, so a shorter list leaves no fighter of the previous one
    // standing.
    for (const Ref<Vey_NodeWorldKingFighter>& cell : cells_) cell->setVisible(false);
    for (size_t index = 0; index < std::min(list.size(), cells_.size()); ++index) {
        cells_[index]->setNewData(list[index]);
        // The top five are for looking at; cells can be tapped only in the list of opponents.
        cells_[index]->setEnabled(!topFiveMode_);
        cells_[index]->setVisible(true);
    }
    // During the finals the last cell stays hidden even if the list fills it.
    if (info.isOpen == WorldKingStage::finals) cells_.back()->setVisible(false);
    // The reply is in, so the button that goFighterPage or onTop5Clicked locked is released, with
    // its title set for the current mode.
    topFive_->setEnabled(true);
    topFive_->setTitle(getText(topFiveMode_ ? "10000130" : "10000131"));
    for (Node* button : {topFive_.get(), resetButton_.get(), buyButton_.get()})
        button->setVisible(info.isSign());
    changeArea_->setVisible(info.isOpen == WorldKingStage::closed);
}

// Redraw

void Vey_LayerWorldKingMain::onResetWnd() {
    if (!source_) return;
    Vey_WorldKingInfo& info = source_->getInfo();
    // A player who has not signed up has no places, so the labels are hidden and their old texts
    // left alone.
    const bool ranked = source_->getSelfIsSign();
    for (Label* label : {selfKillTitle_.get(), selfKill_.get(), selfStreak_.get(), selfStreakTitle_.get()})
        label->setVisible(ranked);
    if (ranked) {
        selfKill_->setText(ownPlaceText(source_->getSelfKillNumRank()));
        selfStreak_->setText(ownPlaceText(source_->getContinuousRank()));
    }
    showGroupCaption(info.groupID == 0 ? 1 : info.groupID);
    leftTimes_->setText(shown::countOf(info.leftTimes, info.totalTimes));
    lastWar_->setVisible(info.isOpen == WorldKingStage::closed || info.isOpen == WorldKingStage::finals);
    mailNum_->setText(shown::count(info.newSelfRecord));
    mailBadge_->setVisible(info.newSelfRecord > 0);
    for (Node* node : {static_cast<Node*>(buyButton_.get()), static_cast<Node*>(leftTimes_.get()),
                       static_cast<Node*>(leftTitle_.get())})
        node->setVisible(info.isSign());
    // The recovery time needs both a signed-up player and a running recovery, which recoveryRuns
    // judges from the remaining and total fights and the restore time.
    const bool recovering = info.isSign() && recoveryRuns(info.leftTimes, info.totalTimes, info.restoreTimes);
    restoreTimes_->setVisible(recovering);
    restoreTitle_->setVisible(recovering);
    endTimeTitle_->setText(getText(info.isOpen != WorldKingStage::closed ? "10000133" : "10000134"));
    // The finals have no end time here, so its title and countdown are both hidden.
    const bool finals = info.isOpen == WorldKingStage::finals;
    endTimeTitle_->setVisible(!finals);
    endTimeText_->setVisible(!finals);
    startCountdowns();
    // The battlefield has closed: back to the own group.
    if (page_ == fighters && info.isOpen == WorldKingStage::closed && shownGroup_ == ownGroup_ &&
        info.toCloseFlag) {
        // Lowered before the page is reopened, so the next redraw does not request the list again.
        // applyStage raises it when the stage changes to closed. A player looking at another group
        // is not pulled away, as the condition asks for the own group.
        info.toCloseFlag = false;
        changePage(fighters);
        showGroupCaption(shownGroup_);
    }
}

void Vey_LayerWorldKingMain::startCountdowns() {
    // Starts the three countdowns from the current info. It runs again after each redraw and each
    // successful reset, because those can bring new times.
    const Vey_WorldKingInfo& info = source_->getInfo();
    endTime_.start(info.endTimestamp, [this](int left) {
        endTimeText_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    });
    restore_.start(info.restoreTimes, [this](int left) {
        restoreTimes_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    });
    reset_.start(info.resetTimestamp, [this](int left) {
        // The button doubles as its own countdown: it shows the remaining time while there is some
        // and its normal title at 0.
        resetButton_->setTitle(left > 0 ? NSGameHelper::formatTimeStringHMS_colon(left)
                                        : getText("10000135"));
    });
}

// Buttons

void Vey_LayerWorldKingMain::onTop5Clicked() {
    Zan_Message::showWait();
    // upFighters enables it again. A second tap before that would turn the mode back while the
    // first list is still on its way.
    topFive_->setEnabled(false);
    // Here the mode still names the list on screen, so the other one is requested. It is turned
    // over afterwards, ready for upFighters when the reply comes.
    if (topFiveMode_) {
        source_->cs_alien_info(WorldKingDirection::refresh);
    } else {
        source_->cs_alien_first_five(source_->getInfo().groupID);
    }
    topFiveMode_ = !topFiveMode_;
}

void Vey_LayerWorldKingMain::onGroupStep(int step) {
    shownGroup_ += step;
    groupLeft_->setVisible(true);
    groupRight_->setVisible(true);
    // Decides anew which arrows fit the group just reached; from group 2, a step of -1 hides the
    // left one.
    showArrows();
    showGroupCaption(shownGroup_);
    source_->cs_alien_first_five(shownGroup_);
}

void Vey_LayerWorldKingMain::onRankPage(bool kills, int step) {
    int& start = kills ? killRankStart_ : streakRankStart_;
    // Start 0 is the first page, so a step back from there sends nothing.
    if (step < 0 && start <= 0) return;
    (kills ? killRankStep_ : streakRankStep_) = step;
    Zan_Message::showWait(rankWaitSeconds);
    if (kills) {
        // The start itself does not move yet. With start 10 and step 10, places from 20 on are
        // requested, and onRankPageCame moves the start once they have come.
        source_->cs_alien_kill_num_rank(start + step, rankPageSize);
    } else {
        source_->cs_alien_kill_continuous_rank(start + step, rankPageSize);
    }
}

void Vey_LayerWorldKingMain::onRankPageCame(bool kills, size_t count) {
    Zan_Message::removeALLMessage();
    int& step = kills ? killRankStep_ : streakRankStep_;
    // An empty page means the end of the list: the start stays, so at 20 a vain request for 30
    // leaves it at 20. A first page comes with step 0 and moves nothing.
    if (count != 0) {
        (kills ? killRankStart_ : streakRankStart_) += step;
    } else {
        Zan_Message::showMessage("没有更多排名");
    }
    // The step is used up; left standing, it would be added again by a page that came without a
    // tap on the arrows.
    step = 0;
}

void Vey_LayerWorldKingMain::openBuyTimes() {
    pushLayer(make<Vey_LayerWorldKingBuyTimes>(), Push::onTop);
}

void Vey_LayerWorldKingMain::onGuessClicked() {
    Zan_Message::showWait();
    // Listens before asking, and for one reply only: the handler removes itself, so later guess
    // info does not open another dialog.
    listen<Vey_WorldKingGuessInfo>([this](const Vey_WorldKingGuessInfo&) {
        stopListening(Vey_WorldKingGuessInfo::id);
        Zan_Message::removeALLMessage();
        if (!source_) return;
        if (Ref<Zan_LayerWindow> guess = source_->createGuessDialog()) pushLayer(guess, Push::onTop);
    });
    source_->cs_alien_guess_info();
}

void Vey_LayerWorldKingMain::onResetClicked() {
    const Vey_WorldKingInfo& info = source_->getInfo();
    // Taken in 64 bits so that a time already past gives a negative wait instead of wrapping round
    // to a huge one.
    const int64_t wait = int64_t{info.resetTimestamp} - serverTime();
    if (wait > 0)
        return Zan_Message::showMessage(
            format("%s后才可以战术重置", NSGameHelper::formatTimeStringHMS(wait)));
    Confirm box{.title = getText("10000116"), .cancel = getText("10000003")};
    // Having exactly the price is enough. With less, the box offers to buy diamonds in place of
    // the reset.
    if (Zan_RoleData::getInstance()->getDiamonds() < info.resetNeedGold) {
        box.text = getText("20000193");
        box.ok = getText("20000194");
        box.onOk = [] { Zan_RoleData::goCharge(); };
    } else {
        box.text = format(getText("10000136"), info.resetNeedGold);
        box.ok = getText("10000014");
        // This callback uses the window and so goes through guarded; the one for charging captures
        // nothing.
        box.onOk = guarded(this, [this] { source_->cs_alien_reset(); });
    }
    Zan_Message::showConfirm(std::move(box));
}

void Vey_LayerWorldKingMain::onLastWarClicked() {
    pushLayer(make<Vey_LastAlienWar>(), Push::onTop);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

bool Vey_LayerWorldKingMain::addLastWarLayer() {
    // Returns whether the finals window is open, not whether it was opened just now; initWindow
    // stops waiting on true.
    if (!source_) return false;
    // The player may have opened it already: one is enough.
    if (dynamic_cast<Vey_LastAlienWar*>(getSubLayer())) return true;
    const Vey_LastAlienWarDataManager& finals = *Vey_LastAlienWarDataManager::getInstance();
    const FinalsStatus status = finals.getCurrentStatus();
    // Past allocation the finals run in any round; during allocation itself they count as running
    // only in round 0. The world king's own stage must say finals as well.
    const bool running = status > FinalsStatus::allocation ||
                         (status == FinalsStatus::allocation && finals.getCurrentRound() == 0);
    if (!running || source_->getInfo().isOpen != WorldKingStage::finals) return false;
    onLastWarClicked();
    return true;
}

// Replies

void Vey_LayerWorldKingMain::sc_alien_reset(const WorldKingResetResult& reply) {
    if (!source_) return;
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(worldKingResetTexts, reply.result);
    // A refused reset leaves the fighters and the waiting time as they were.
    if (reply.result != 0) return;
    Vey_WorldKingInfo& info = source_->getInfo();
    info.resetTimestamp = reply.resetTimestamp;
    // The new list goes into the source first, because upFighters draws from there. The countdowns
    // follow, as the button has to show the new waiting time.
    source_->takeFighters(reply.fighters);
    upFighters();
    startCountdowns();
}

void Vey_LayerWorldKingMain::sc_alien_buy_times(const WorldKingBuyTimesResult& reply) {
    if (!source_) return;
    Zan_Message::removeALLMessage();
    Zan_Message::showResult(worldKingBuyTexts, reply.result);
    if (reply.result != 0) return;
    // Only the number of remaining fights changes, so a redraw of the figures will do and the
    // cells stay.
    source_->getInfo().leftTimes = reply.leftTimes;
    dirty();
}

void Vey_LayerWorldKingMain::AlienFight(const Vey_WorldKingFighter& target) {
    // The opponent is kept here because sc_alien_fight takes his name, level and rank for the
    // result screen from these members. The fighter list may have changed by the time the reply
    // comes.
    opponent_ = {.roleID = target.roleID,
                 .name = target.roleName,
                 .level = target.level,
                 .roleRank = static_cast<int>(target.rank)};
    opponentName_ = target.roleName;
    source_->cs_alien_fight(target.roleID, static_cast<uint16_t>(target.rank));
}

void Vey_LayerWorldKingMain::sc_alien_fight(const WorldKingFightResult& reply) {
    if (!source_) return;
    Zan_Message::removeALLMessage();
    if (reply.result != WorldKingFightResult::fought)
        return Zan_Message::showMessage(getText(fightFailureTextId(reply.result)));
    // A reply without a fight has nothing to play, so neither the list nor the rank is touched.
    if (reply.fightCount == 0) return;
    Vey_WorldKingInfo& info = source_->getInfo();
    // The old rank is read before the reply's fighters are taken in, since a fighter list can
    // rewrite info.myRank. A negative rank becomes 0 before the cast.
    p_result_ranking ranking{.result = reply.fight.result,
                             .target = opponent_,
                             .oldRank = static_cast<uint16_t>(std::max(info.myRank, 0))};
    ranking.target.name = opponentName_;
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    source_->takeFighters(reply.fighters);
    // Searched after takeFighters, so this is the streak in the new list. If the player is not
    // listed, listedStreak keeps its default.
    if (const Vey_WorldKingFighter* own = findBy(info.fighters, &Vey_WorldKingFighter::roleID, self))
        ranking.listedStreak = static_cast<uint16_t>(own->killContinuousNum);
    ranking.reputation = reply.reputation;
    // Negative streaks are raised to 0; -1 would otherwise turn into 65535.
    ranking.streak = static_cast<uint16_t>(std::max<int16_t>(reply.streak, 0));
    ranking.endedStreak = static_cast<uint16_t>(std::max<int16_t>(reply.endedStreak, 0));
    // Kept for onEnter, which plays the streak when the player comes back from the battle's
    // result.
    lastKillCount_ = reply.streak;
    upFighters();
    // Compared after the list was taken in: the message appears only if the reply's rank differs
    // from the one now held, and that rank then replaces it.
    if (info.myRank != reply.newRank) {
        Zan_Message::showMessage(getText("10000124"));
        info.myRank = reply.newRank;
    }
    ranking.newRank = static_cast<uint16_t>(std::max<int16_t>(reply.newRank, 0));
    // The reply is const, so the fight is copied to be marked as a world king's fight and then
    // moved into the battle.
    sc_fight fight = reply.fight;
    fight.fightKind = FightKind::worldKing;
    startBattle(FightKind::worldKing,
                {.fight = std::move(fight), .ranking = ranking, .background = "pic_map/pic_map_7.pvr.ccz"});
}
