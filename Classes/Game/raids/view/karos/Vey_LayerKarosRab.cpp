/*
 * Runs the close view of one mine, from the aircraft in its holders to the claim and the end of
 * the war. The constructor subscribes to the messages, and setMine then names the mine; until it
 * does, mine() is null and the methods that need a record return early. Updates from the server
 * redraw the holders through updatePlayer and the state through ResetShow, while a timer calls
 * tikctime every second. The records belong to the manager and are read afresh each time, and the
 * replies to an attack or a claim are written into them. Once ended_ is set the view stays as it
 * is, and the way out leads to the war report.
 */
#include "Game/raids/view/karos/Vey_LayerKarosRab.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/KarosRules.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/chat/RaidChatButtons.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/KarosScoreLines.h"
#include "Game/raids/view/karos/KarosWindows.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/karos/Vey_NodeResoucePoint.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/raids/view/map/RaidMapWindow.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int effectTag = 100;
constexpr int rebornSeconds = 30;
constexpr int claimCounts = 60;
constexpr float fallDelay = 0.5f;
constexpr float fallSeconds = 3;
constexpr float placeAgain = 4;
constexpr float endDelay = 2;
constexpr Color green{0, 255, 0};
constexpr Color red{255, 0, 0};
constexpr Color white{255, 255, 255};

Vey_KarosManager& karos() {
    return *Vey_KarosManager::getInstance();
}

// Strict: a moment equal to now counts as past.
bool aheadOf(int64_t when, int64_t now) {
    return when > now;
}

}  // namespace

Vey_LayerKarosRab::Vey_LayerKarosRab() {
    loadLayout("ccbfiles/gui_megawar_resource.ccbi");
    bar_->setPercentage(0);
    timers().every("clock", 1, [this] { tikctime(); });
    // Fills the clock and the score at once instead of a second later. No mine is set yet, so the
    // hold is skipped.
    tikctime();
    addPartyEntrance(*this, partyHolder_.get());
    addCentered(*chatHolder_, make<Vey_NodeKarosChatBtn>(Vey_NodeKarosChatBtn::karosRobWindow));

    listen<CarlosWarUpdate>([this](const auto&) {
        // After the end an update only clears the messages; the holders keep their last picture
        // until the report opens.
        if (ended_) return Zan_Message::removeALLMessage();
        updatePlayer();
        ResetShow();
    });
    listen<CarlosUpdate>([this](const auto&) {
        if (ended_) return Zan_Message::removeALLMessage();
        updatePlayer();
        ResetShow();
    });
    listen<RaidAttackReply>(karosRaid.attack.reply,
                            [this](const RaidAttackReply& reply) { onAttack(reply); });
    listen<CarlosOwnMineResult>([this](const CarlosOwnMineResult& reply) { onClaim(reply); });
    listen<CampRaidRoleDetailReply>(karosRaid.roleDetail.reply, [this](const CampRaidRoleDetailReply& reply) {
        Zan_Message::removeALLMessage();
        // While the own aircraft waits to be reborn this window is about to close, so no report is
        // opened over it.
        if (ended_ || aheadOf(karos().getMyPlayer().rebornSec, serverTime())) return;
        auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
        report->setGerArrayAddReport(reply.monsters, reply.fights);
        addChild(report);
    });
    listen<CarlosWarEnd>([this](const CarlosWarEnd& push) { onWarEnd(push); });
}

void Vey_LayerKarosRab::bind(LayoutBinder& layout) {
    layout.member("m_pTimeCount", clock_);
    layout.member("m_pOurRes", ourMines_);
    layout.member("m_pEnRes", enemyMines_);
    layout.member("m_pOurResCount", ourGas_);
    layout.member("m_pEnResCount", enemyGas_);
    layout.members("m_pNodeEn{}", enemyHolders_, 0);
    layout.members("m_pNodeOur{}", ourHolders_, 0);
    layout.member("m_pDes", holdText_);
    layout.member("m_pNodeNoOwner", freePanel_);
    layout.member("m_pNodeToOwner", holdPanel_);
    layout.member("m_pNodeNoDes", freeText_);
    layout.member("m_pPro", bar_);
    layout.member("m_pLand", land_);
    layout.member("m_pShow", keeper_);
    layout.member("m_pNodeChatButton", chatHolder_);
    layout.member("m_pNodePartyButton", partyHolder_);
    layout.member("m_pNodeEeffct", effectHolder_);
    layout.member("m_pNodeButton", claimButton_);
    layout.button("onCloseClick", &Vey_LayerKarosRab::onCloseClick);
    layout.button("onChatClick", [] {
        auto chat = make<Vey_LayerKarosChat>(CampChatPage::chat);
        chat->setType(CampChatType::robWindow);
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(chat);
    });
    layout.button("onRabClick", &Vey_LayerKarosRab::onRabClick);
}

// Null before setMine, and when the manager has no such mine, so each caller checks it.
Vey_Carlos_Mine* Vey_LayerKarosRab::mine() const {
    return mineID_ ? karos().getMineBy(*mineID_) : nullptr;
}

void Vey_LayerKarosRab::setMine(int8_t mineID) {
    // The land and keeper pictures are set on the first call only.
    if (!mineID_) {
        if (const Vey_MineTemplete* look = karos().getMineTempleteBy(mineID)) {
            NSGameHelper::setSpriteFrame(land_, look->resourceBg);
            NSGameHelper::setSpriteFrame(keeper_, look->gerResouce);
        }
    }
    // Must be stored before the two calls below, which reach the record through mine().
    mineID_ = mineID;
    updatePlayer();
    ResetShow();
}

// Who sits in the mine

void Vey_LayerKarosRab::updatePlayer() {
    bool someoneDying = false;
    // Deaths come before placing: playDeaths marks the falling aircraft and clears the others, and
    // placePlayers relies on those marks to find free holders.
    const bool ownFalls = playDeaths(someoneDying);
    placePlayers();
    tikctime();
    // The fallen enemies' or comrades' holders are filled again once they are empty. If the own
    // aircraft falls there is no need, as its fall ends in onCloseClick.
    if (someoneDying && !ownFalls) timers().once("place", placeAgain, [this] { updatePlayer(); });
}

// Finds the newly shot down by comparing the aircraft still on screen with their players' records:
// one whose rebirth lies ahead was alive when it was placed. All others are removed, to be built
// anew by placePlayers.
bool Vey_LayerKarosRab::playDeaths(bool& someoneDying) {
    const int64_t now = serverTime();
    const RaidPlayerKey myKey = karos().getMyPlayer().key();
    bool ownFalls = false;
    for (auto* side : {&ourHolders_, &enemyHolders_}) {
        for (Member<Node>& holder : *side) {
            auto* aircraft = holder->getChildByTag<RaidAircraft>(placedTag);
            const std::optional<RaidFlyer> flyer = aircraft ? aircraft->getPlayerData() : std::nullopt;
            if (!flyer || !aheadOf(flyer->rebornSec, now)) continue;
            someoneDying = true;
            // The new tag spares the aircraft from the removal below, keeps it from being found as
            // a death again at the next update, and marks its holder as taken.
            aircraft->setTag(dyingTag);
            // Weak, because the aircraft may be gone before the delayed calls run.
            Weak<RaidAircraft> falling = aircraft;
            const bool own = flyer->key == myKey;
            ownFalls = ownFalls || own;
            if (own)
                if (Vey_Carlos_Mine* record = mine()) record->lastLook = false;
            aircraft->runAction(engine::actions::sequence(
                {engine::actions::delay(fallDelay), engine::actions::call([falling] {
                     if (falling) falling->dead();
                 }),
                 engine::actions::delay(fallSeconds), engine::actions::call([this, falling, own] {
                     if (own) return onCloseClick();
                     if (falling) falling->removeFromParent();
                 })}));
        }
    }
    // Only after every holder has been examined are the aircraft that are not falling taken away.
    for (auto* side : {&ourHolders_, &enemyHolders_})
        for (Member<Node>& holder : *side) holder->removeChildByTag(placedTag);
    return ownFalls;
}

/// Into the next free holder of the player's side; once a side is full, nobody more is placed.
void Vey_LayerKarosRab::placePlayers() {
    // Counted anew with each placing; onAttack lowers it in between when a fight is won.
    enemies_ = 0;
    const Vey_Carlos_Mine* record = mine();
    if (!record) return;
    const int64_t now = serverTime();
    const Vey_Carlos_Player& me = karos().getMyPlayer();
    size_t nextOur = 0, nextEnemy = 0;
    auto freeHolder = [](auto& holders, size_t& next) -> Node* {
        while (next < holders.size() && holders[next]->getChildByTag(dyingTag)) ++next;
        // Each call hands out a holder once. If holder 0 has a falling aircraft, the first call
        // gives holder 1 and the next starts at 2. Null means that the side is full.
        return next < holders.size() ? holders[next++].get() : nullptr;
    };
    for (const auto& [key, player] : karos().players()) {
        // A player on his way to the mine has the same target but different start and end
        // positions, so he does not count as inside.
        const bool inside = player.targetID == record->targID && player.startPos == player.endPos;
        // Still left out in the very second of rebirth: at 100, a player with rebornSec 100 is
        // skipped and one with 99 is placed.
        if (!inside || player.rebornSec >= now) continue;
        const bool ours = player.type == me.type;
        Node* holder = ours ? freeHolder(ourHolders_, nextOur) : freeHolder(enemyHolders_, nextEnemy);
        if (!holder) return;
        auto aircraft = make<Vey_NodeKarosAirCraft>();
        // Attached before it gets its data, because setResData may open the panel again, and the
        // panel is fitted by way of the aircraft's parents.
        holder->addChild(aircraft, 0, placedTag);
        aircraft->setResData(key);
        if (key == me.key()) aircraft->setIsOur();
        if (!ours) ++enemies_;
    }
}

// The mine's state

void Vey_LayerKarosRab::ResetShow() {
    const Vey_Carlos_Mine* record = mine();
    if (ended_ || !record) return;
    const MineHoldLook look = mineHoldLook(*record);
    // A running capture changes the effect when it ends, without any message, so the state is
    // looked at again at that moment.
    if (look.secondsLeft > 0)
        timers().once("hold", static_cast<float>(look.secondsLeft), [this] { ResetShow(); });
    // An effect that is already right is left playing, so repeated updates do not restart it. One
    // that failed to load has no child here and is tried again at the next call.
    if (look.file != effect_ || !effectHolder_->getChildByTag(effectTag)) {
        effectHolder_->removeChildByTag(effectTag);
        effect_ = look.file;
        if (Ref<Node> effect = loadResource(look.file)) effectHolder_->addChild(effect, 0, effectTag);
    }
    tikctime();
}

void Vey_LayerKarosRab::tikctime() {
    if (ended_) return;
    const int64_t now = serverTime();
    // At zero or below the clock keeps its last text.
    if (const int64_t left = karos().getEndTime() - now; left > 0)
        clock_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    if (const Vey_Carlos_Mine* record = mine()) showHold(*record);
    showKarosScore(*ourMines_, *ourGas_, *enemyMines_, *enemyGas_);
}

// Shows one of four states: held by nobody, held by the own camp, held by the enemy, or a capture
// with its countdown. Both panels are hidden first, so just the one that fits is left visible.
void Vey_LayerKarosRab::showHold(const Vey_Carlos_Mine& record) {
    freePanel_->setVisible(false);
    holdPanel_->setVisible(false);
    // ownSec is the moment when the capture is complete, so zero or less means that the owner
    // holds the mine for good.
    const int64_t left = static_cast<int64_t>(record.ownSec) - serverTime();
    const bool held = record.owner == RaidCamp::attackers || record.owner == RaidCamp::defenders;
    const bool ours = held && record.owner == karos().getMyType();
    // Hidden from the start of the own camp's capture, not just from its end.
    claimButton_->setVisible(!ours);
    auto showFree = [this](std::string_view textID, Color colour) {
        freePanel_->setVisible(true);
        freeText_->setText(getText(textID));
        freeText_->setColor(colour);
    };
    // Tested before the time, since without an owner ownSec has no bearing on what is shown.
    if (!held) return showFree("20000418", white);
    if (left <= 0) return showFree(ours ? "20000419" : "20000403", ours ? green : red);
    holdPanel_->setVisible(true);
    holdText_->setText(format(getText(ours ? "20000400" : "20000401"), left));
    holdText_->setColor(ours ? green : red);
    // The result is kept within 0 to 100, whatever time is left.
    bar_->setPercentage(static_cast<float>(std::clamp(captureBarPercent(left), 0, 100)));
}

// The buttons and the replies

void Vey_LayerKarosRab::onRabClick() {
    const Vey_Carlos_Mine* record = mine();
    if (!record) return;
    // The server decides; the wait box that the claim shows replaces this at once.
    if (enemies_ > 0) Zan_Message::showMessage(getText("20000428"));
    karos().cs_carlos_ownMine(record->targID);
}

/// Once the war has ended the way out is its report: a map opened now would never hear of the end.
void Vey_LayerKarosRab::onCloseClick() {
    if (ended_) return toEnd();
    showKarosMap();
}

void Vey_LayerKarosRab::toEnd() {
    // The player may close the window during the two seconds before the timer fires; cancelling it
    // keeps the report from being opened a second time.
    timers().cancel("end");
    showKarosWarReport(finalRanks_);
}

// Writes the result into the manager's record of the loser before the battle is shown. The next
// updatePlayer then finds a rebirth ahead for an aircraft still in its holder and plays its fall.
void Vey_LayerKarosRab::onAttack(const RaidAttackReply& reply) {
    Zan_Message::removeALLMessage();
    if (ended_) return;
    if (!reply.fought()) return showRaidAttackRefusal(reply.result);
    const int64_t now = serverTime();
    Vey_Carlos_Player* loser = &karos().getMyPlayer();
    if (reply.fight.won()) {
        enemies_ = std::max(0, enemies_ - 1);
        // May be null, in which case no record is changed.
        loser = karos().getLastFightPlayer();
    }
    if (loser) {
        const Point base = karos().baseOf(loser->type);
        // Equal start and end mean standing still, here at the base of the loser's camp, in whole
        // coordinates.
        loser->startPos = loser->endPos = {std::trunc(base.x), std::trunc(base.y)};
        // A fight answered at 1000 gives 1030; until that second has passed placePlayers leaves
        // the loser out.
        loser->rebornSec = static_cast<int32_t>(now + rebornSeconds);
        loser->targetID = 0;
    }
    const Vey_MineTemplete* look = mineID_ ? karos().getMineTempleteBy(*mineID_) : nullptr;
    startBattle(FightKind::winOrLose, {.fight = reply.fight, .background = look ? look->resourceBg : ""});
}

void Vey_LayerKarosRab::onClaim(const CarlosOwnMineResult& reply) {
    Zan_Message::removeALLMessage();
    Vey_Carlos_Mine* record = mine();
    if (ended_ || !record) return;
    // Stored for every result and before the switch, because the choice of refusal text below
    // reads it.
    record->ownSec = reply.ownSec;
    const int8_t myCamp = karos().getMyType();
    switch (reply.result) {
        case 1:
            record->owner = myCamp;
            // The capture runs for claimCounts seconds from the second in the reply: 1000 gives
            // 1060, so at 1015 showHold counts 45 and at 1060 the mine is held.
            record->ownSec = reply.ownSec + claimCounts;
            break;
        case 2: Zan_Message::showMessage(getText("20000423")); break;
        case 5: Zan_Message::showMessage(getText("20000426")); break;
        case 3:
        case 4:
        case 6:
            Zan_Message::showMessage(
                getText(aheadOf(record->ownSec, serverTime()) ? "20000427" : "20000424"));
            // Perhaps "it is yours already": the server's word is taken.
            record->owner = myCamp;
            break;
        default: break;
    }
    // Needed after a refusal too, as ownSec has changed in any case.
    ResetShow();
}

void Vey_LayerKarosRab::onWarEnd(const CarlosWarEnd& push) {
    // A repeated push neither replaces the ranking nor starts the timer again.
    if (ended_) return Zan_Message::removeALLMessage();
    ended_ = true;
    finalRanks_ = push.ranks;
    timers().once("end", endDelay, [this] { toEnd(); });
}
