/*
 * Runs the screen of one world boss, whose texts, layouts and message kinds come from a
 * description. Server messages change the event's record, and the handlers draw from that record
 * instead of keeping copies. A fight goes from the button or the automatic mode through fight() to
 * sc_fight_result, which starts the battle; afterwards the revival countdown leads to onRevived,
 * which may fight again. A stop of the event ends both countdowns and holds back automatic fights
 * until the player confirms the message.
 */
#include "Game/pve/view/bosses/BossScreen.h"

#include "Common/Lookup.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/BossRules.h"
#include "Game/pve/view/bosses/Zan_NodeHulaoDamage.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/PopUpHost.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Clock.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/platform/Settings.h"

namespace {

constexpr float waitSeconds = 30;
constexpr float buffWaitSeconds = 600;
constexpr uint8_t coinBuff = 1;
/// Runs while a fight's reply is awaited.
constexpr std::string_view fightTimer = "awaitFight";

float randomWithin(float length) {
    // The result is a whole number from 0 to length - 1: a length of 200 gives 0 to 199. A length
    // of 0 would make the upper bound -1, so it is raised to 0.
    return static_cast<float>(engine::randomInt(0, std::max(0, static_cast<int>(length) - 1)));
}

}  // namespace

BossScreen::BossScreen(const BossDescription& description)
    : BossWindow(description.event),
      description_(description),
      autoBattle_(engine::settings().getBool(description.autoBattleKey)) {
    // Listening begins in the constructor, before init sends the first request for the state.
    listenToServer();
}

BossScreen::~BossScreen() {
    // The screen can be destroyed after the connection has gone, so the socket is checked before
    // the server is told.
    if (SocketClient::isAlive()) event_.send(BossClose{});
}

void BossScreen::init() {
    // The player sees what he has in the role header while he buys cheers and revivals.
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_hulao.ccbi");
    // A layout that fails to load gives null timelines, which is why the code that plays them
    // checks first.
    const auto fill = [this](Node& holder, std::string_view file) {
        const Ref<Node> part = loadResource(file);
        addCentered(holder, part);
        return part ? Timelines::of(part) : nullptr;
    };
    bossTimelines_ = fill(*bossHolder_, description_.bossLayout);
    buffTimelines_ = fill(*buffHolder_, description_.buffLayout);
    title_->setText(record().eventName);
    askForState();
    // This wait box goes away in onStateKnown, when the state has arrived.
    Zan_Message::showWait();
}

void BossScreen::bind(LayoutBinder& layout) {
    layout.member("m_pChapterTile", title_);
    layout.member("m_pTimeStart", timeLeft_);
    layout.member("m_pAutoRellifeTime", revivalTime_);
    layout.member("m_pBossLevel", level_);
    layout.member("m_pBossBlood", hp_);
    layout.member("m_pNowTotalDamage", totalDamage_);
    layout.member("m_pNowRank", rank_);
    layout.member("m_pBuffNum", buffPercent_);
    layout.member("m_pNodeBoss", bossHolder_);
    layout.member("m_pNodeAddBuff", buffHolder_);
    layout.member("m_pNotAcive", notActive_);
    layout.member("m_pNodeActive", active_);
    layout.member("m_pNodeLife", alive_);
    layout.member("m_pNodeDie", dead_);
    layout.member("m_pAutoVip", vipOnly_);
    layout.member("m_pWillDo", buffOffered_);
    layout.member("m_pDone", buffBought_);
    layout.member("m_pDamageBack", damageBack_);
    layout.member("damagezone", damageZone_);
    // The order matters: setBloodCorlorByProgress shows the bar whose place in this array
    // hpBarIndex returns.
    layout.member("m_pBloodBar", hpBars_[0]);
    layout.member("m_pBloodBar1", hpBars_[1]);
    layout.member("m_pBloodBar2", hpBars_[2]);
    layout.member("m_pBloodBar3", hpBars_[3]);
    layout.member("m_pAutoFight", autoButtons_[0]);
    layout.member("m_pAutoFight2", autoButtons_[1]);

    layout.button("onBattleClick", [this] {
        Zan_Message::showWait(waitSeconds);
        fight();
    });
    layout.button("onRelifeClick", [this] {
        Zan_Message::showWait(waitSeconds);
        event_.send(BossReborn{});
    });
    layout.button("onAutoBattleClick", &BossScreen::onAutoBattleClick);
    layout.button("onAddBuffClick", &BossScreen::onAddBuffClick);
    // The numbers 1 to 3 go to the server as the kind of buff. Kind 1 is the one paid with coins,
    // and sc_buff uses the kind less one as an index into bossBuffPercents.
    layout.button("onBufferOneClick", [this] { buyBuff(1); });
    layout.button("onBufferTowClick", [this] { buyBuff(2); });
    layout.button("onBufferThreeClick", [this] { buyBuff(3); });
    layout.button("onDetailCloseClick", &BossScreen::closeBuffPopUp);
    layout.button("onReportClicked", &BossScreen::onReportClicked);
    layout.button("onRuleClicked",
                  [this] { pushLayer(make<Vey_LayerFunctionRule>(functionType()), Push::onTop); });
    layout.button("downinfoClose", &BossScreen::onClose);
}

void BossScreen::listenToServer() {
    // While the fight runs, its state follows the open reply.
    onArrival({event_.idOf<HuLaoOpenReply>()}, [this] {
        if (!isFighting()) onStateKnown();
    });
    onArrival({event_.idOf<BossFightState>()}, [this] { onStateKnown(); });
    // These handlers get no message and draw from record(), so the record has to hold the new
    // values by the time they run.
    onArrival({event_.idOf<BossHpPush>()}, [this] { showHp(record().curHp); });
    onArrival({event_.idOf<BossRankPush>()}, [this] { showRank(); });
    onArrival({event_.idOf<BossBuffPush>()}, [this] { playBuffGain(record().buffNum); });
    listen(event_.idOf<BossBuffResult>(), &BossScreen::sc_buff);
    listen(event_.idOf<BossHitsPush>(), &BossScreen::sc_hits);
    listen(event_.idOf<BossStopped>(), &BossScreen::sc_stopped);
    listen(event_.idOf<BossFightResult>(), &BossScreen::sc_fight_result);
    listen(event_.idOf<BossRebornResult>(), &BossScreen::sc_reborn);
}

void BossScreen::onEnter() {
    BossWindow::onEnter();
    // Entering again ends the battle state set in sc_fight_result, so hits are drawn and automatic
    // fights allowed once more. Numbers left from before the battle are cleared.
    inBattle_ = false;
    damageZone_->removeAllChildren();
}

// The event's state

void BossScreen::askForState() {
    event_.send(BossOpen{});
}

void BossScreen::onStateKnown() {
    Zan_Message::removeALLMessage();
    dirty();
    // The removal above also takes away a stop message that is still open. As long as the player
    // has not confirmed it, stop_ is set and the message comes back at once.
    if (stop_) showStopMessageIn(0);
}

void BossScreen::countToNextPhase() {
    phaseCountdown_.start(record().beginTime, *timeLeft_, [this](PhaseCountdown::Attempt attempt) {
        // Just the first attempt puts up the wait box; later ones ask again quietly.
        if (attempt == PhaseCountdown::Attempt::first) Zan_Message::showWait(waitSeconds);
        askForState();
    });
}

void BossScreen::sc_stopped(const BossStopped& push) {
    // Each arrival of the state removes every box, so the message follows it, or comes late without it.
    constexpr float patienceSeconds = 5;
    // Set first, because wantsAutoFight refuses while stop_ holds a value. The countdowns are then
    // stopped so that neither a revival nor a phase change acts on an event that is over.
    stop_ = push;
    revivalCountdown_.stop();
    phaseCountdown_.stop();
    showStopMessageIn(patienceSeconds);
    askForState();
}

// The timer rests during a battle, so the message comes when the player is back.
void BossScreen::showStopMessageIn(float seconds) {
    timers().once("showStopMessage", seconds, [this] {
        // Confirming the message empties stop_, so a timer that fires after that has nothing to
        // show.
        if (!stop_) return;
        const BossStopped& stop = *stop_;
        const std::string text =
            stop.killed == 1 ? format(getText(description_.bossKilled), stop.harm, stop.reputation, stop.coin)
                             : getText(description_.bossSurvived);
        Zan_Message::showConfirm({.title = getText("10000103"),
                                  .text = text,
                                  .ok = resultText({&description_.stopButton, 1}, otherResult),
                                  .onOk = guarded(this, [this] { stop_.reset(); })});
    });
}

// Drawing

void BossScreen::onResetWnd() {
    const Zan_EventData& boss = record();
    const bool fighting = isFighting();
    level_->setText(shown::level(boss.bossLevel));
    // Outside a fight the boss is drawn with full HP, whatever curHp still holds from the last
    // one.
    showHp(fighting ? boss.curHp : boss.maxHp);
    showBuffBought();
    showBuffPercent(boss.buffNum);
    showFightControls(fighting);
    showPhase();
}

void BossScreen::showFightControls(bool fighting) {
    totalDamage_->setVisible(fighting);
    damageBack_->setVisible(fighting);
    vipOnly_->setVisible(isVip());
    showRank();
    showAutoBattle();
    // A countdown from an earlier draw must not run on beside the new state. If the player is
    // still dead, countToRevival starts it again from the record's time.
    revivalCountdown_.stop();
    if (!fighting) {
        active_->setVisible(false);
        dead_->setVisible(false);
    } else if (record().rebornTime > 0) {
        // A revival time above 0 means the player is dead, and the fight button stays hidden until
        // the countdown ends.
        countToRevival();
    } else {
        showAlive(true);
    }
}

bool BossScreen::isVip() {
    constexpr int neededLevel = 3;
    return Zan_RoleData::getInstance()->getVipLevel() >= neededLevel;
}

void BossScreen::showHp(uint64_t hp) {
    const uint64_t maxHp = record().maxHp;
    hp_->setText(shown::countOf(hp, maxHp));
    // Equal values count as 100 without calling shareOfHp. This covers 0 of 0 too, as before the
    // record is filled, where no share could be worked out.
    setBloodCorlorByProgress(hp == maxHp ? 100 : shareOfHp(hp, maxHp));
}

void BossScreen::setBloodCorlorByProgress(float percent) {
    for (size_t index = 0; index < hpBars_.size(); ++index) {
        hpBars_[index]->setVisible(index == hpBarIndex(percent));
        // Each bar gets the percentage, also the hidden ones, so whichever becomes visible is
        // already right.
        hpBars_[index]->setPercentage(percent);
    }
}

void BossScreen::showRank() {
    rank_->setText(format(getText("10000102"), record().curRank));
}

void BossScreen::sc_hits(const BossHitsPush& push) {
    // During a battle the numbers would pile up behind it, and onEnter clears the zone anyway.
    if (inBattle_) return;
    // No more than the zone shows at once: the latest hits, and the numbers of older pushes make room. A
    // busy fight sends more in a second than anyone can read, and a number for each would stop the game.
    constexpr size_t visibleHits = 6;
    const Size zone = damageZone_->getContentSize();
    // A push of 9 hits gives 6, so the first 3 are dropped; a push of 4 gives 4 and drops none.
    // Since shown is at most the size, the unsigned subtraction below cannot wrap.
    const size_t shown = std::min(push.harms.size(), visibleHits);
    for (const Zan_EventHarm& hit : push.harms | std::views::drop(push.harms.size() - shown)) {
        Node* number = damageZone_->addChild(make<Zan_NodeHulaoDamage>(hit.harm, hit.name));
        number->setPosition({randomWithin(zone.width), randomWithin(zone.height)});
    }
    while (damageZone_->getChildren().size() > visibleHits)
        damageZone_->getChildren().front()->removeFromParent();
    // One flinch for the whole push, however many hits it brings.
    if (bossTimelines_) bossTimelines_->play("beattack");
}

// Fighting

bool BossScreen::wantsAutoFight() {
    // The fight timer has an empty callback, as just its being scheduled counts: a second
    // automatic request is held back until the reply cancels it or the time runs out. The revival
    // time is not looked at here, so onAutoBattleClick checks it itself.
    return autoBattle_ && !timers().isScheduled(fightTimer) && !inBattle_ && !stop_;
}

void BossScreen::fight() {
    // A reply that is lost must not end the automatic battle for good.
    timers().once(fightTimer, waitSeconds, [] {});
    event_.send(BossFight{});
}

void BossScreen::sc_fight_result(const BossFightResult& reply) {
    // Cancelled on failure as well, so that a refused fight does not hold back the next automatic
    // one.
    timers().cancel(fightTimer);
    Zan_Message::removeALLMessage();
    if (reply.result != 1) {
        return Zan_Message::showResultBox(getText("10000086"), description_.fightFailures, reply.result,
                                          getText("10000088"));
    }
    BattleSetup battle{.fight = reply.fight, .rewardNumbers = {reply.coin, reply.reputation}};
    battle.fight.flags = "111111";
    // Set before the battle starts, so that hits are no longer drawn and no automatic fight begins
    // meanwhile.
    inBattle_ = true;
    // The next draw of the fight controls reads this time and starts the revival countdown from
    // it.
    record().rebornTime = reply.rebornTime;
    startBattle(description_.fightKind, std::move(battle));
    askForState();
}

void BossScreen::onAutoBattleClick() {
    autoBattle_ = !autoBattle_;
    engine::settings().setBool(description_.autoBattleKey, autoBattle_);
    showAutoBattle();
    // Switched on while the player is dead, the mode just waits: onRevived starts the fight.
    // Switched off, wantsAutoFight is false and no fight follows.
    if (!wantsAutoFight() || record().rebornTime != 0) return;
    Zan_Message::showWait(waitSeconds);
    fight();
}

void BossScreen::showAutoBattle() {
    // Two buttons stand for the same setting, so they are kept alike.
    for (const auto& button : autoButtons_) button->setSelected(autoBattle_);
}

// Reviving

void BossScreen::showAlive(bool alive) {
    active_->setVisible(alive);
    alive_->setVisible(alive);
    dead_->setVisible(!alive);
}

void BossScreen::countToRevival() {
    showAlive(false);
    revivalCountdown_.start(
        record().rebornTime,
        [this](int left) { revivalTime_->setText(NSGameHelper::formatTimeStringHMS_colon(left)); },
        [this] { onRevived(); });
    // With a revival time already past, no countdown is running after the start and its end would
    // not be reported, so the revival is done here.
    if (!revivalCountdown_.isRunning()) onRevived();
}

void BossScreen::onRevived() {
    showAlive(true);
    // Cleared so that the next redraw shows the player alive instead of counting down again, and
    // so that a tap on the automatic switch can fight at once.
    record().rebornTime = 0;
    if (!wantsAutoFight()) return;
    Zan_Message::showWait(description_.autoFightWaitSeconds);
    fight();
}

void BossScreen::sc_reborn(const BossRebornResult& reply) {
    constexpr uint8_t fightIsOver = 3;
    Zan_Message::removeALLMessage();
    if (reply.result == 1) {
        // A countdown left running would reach onRevived later, although the player is already
        // back.
        revivalCountdown_.stop();
        return showAlive(true);
    }
    Zan_Message::showResult(description_.rebornFailures, reply.result);
    // The refusal says that the fight has ended, so the controls on show are out of date and are
    // drawn again.
    if (reply.result == fightIsOver) dirty();
}

// Buffs

void BossScreen::onAddBuffClick() {
    // The same button opens and closes the pop-up. Closing comes before the check for a buff
    // already bought, so an open pop-up can still be shut.
    if (buffPopUp_) return closeBuffPopUp();
    if (record().isBuffed) return Zan_Message::showMessage(getText("10000094"));
    buffPopUp_ = addChild(loadResource(description_.buffPopUpLayout));
    if (buffPopUp_) tellHostOfPopUp(*buffPopUp_);
}

void BossScreen::closeBuffPopUp() {
    if (buffPopUp_) buffPopUp_->removeFromParent();
    // The pointer tells whether the pop-up is open, so it must not outlive the node.
    buffPopUp_ = nullptr;
}

void BossScreen::buyBuff(uint8_t kind) {
    Zan_Message::showWait(buffWaitSeconds);
    // Kept for the reply: when the player is too poor, the kind asked for decides between the
    // message about coins and the offer to buy diamonds.
    buffKind_ = kind;
    event_.send(BossBuff{kind});
}

void BossScreen::sc_buff(const BossBuffResult& reply) {
    enum : uint8_t { bought = 1, tooPoor = 2, refused = 3 };
    Zan_Message::removeALLMessage();
    showBuffBought();
    if (reply.result == bought && buffPopUp_) {
        closeBuffPopUp();
        // The server pushes the new bonus only while the fight runs.
        const uint16_t* gain = elementAt(bossBuffPercents, reply.kind - 1);
        // With a bonus of 10 and a gain of 20 the label shows +30%. The record itself is not
        // changed. During a fight this is skipped, since the push plays the gain and it would run
        // twice. A kind outside the table gives a null gain and no animation.
        if (gain && !isFighting()) playBuffGain(record().buffNum + *gain);
    } else if (reply.result == tooPoor && buffKind_ == coinBuff) {
        Zan_Message::showMessage(getText("10000095"));
    } else if (reply.result == tooPoor) {
        Zan_Message::showConfirm({.title = getText(description_.noDiamonds),
                                  .text = getText("10000097"),
                                  .ok = getText("10000098"),
                                  .cancel = getText("10000099"),
                                  .onOk = Zan_RoleData::goCharge});
    } else if (reply.result == refused) {
        Zan_Message::showConfirm({.title = getText("10000100"),
                                  .text = getText("10000101"),
                                  .ok = getText(description_.buffRefusedButton)});
    }
}

void BossScreen::showBuffBought() {
    buffBought_->setVisible(record().isBuffed);
    buffOffered_->setVisible(!record().isBuffed);
}

void BossScreen::showBuffPercent(int percent) {
    buffPercent_->setText(format("+%d%%", percent));
}

void BossScreen::playBuffGain(int percent) {
    showBuffPercent(percent);
    if (buffTimelines_) buffTimelines_->play("add");
}

// Leaving

void BossScreen::onReportClicked() {
    Zan_Message::showWait(waitSeconds);
    // During a fight the player gets the running ranking, otherwise that of the last fight.
    askForReport(isFighting() ? BossReport::current : BossReport::last);
}

void BossScreen::onClose() {
    // The server is told before the screen is left for the world hub.
    event_.send(BossClose{});
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub);
}
