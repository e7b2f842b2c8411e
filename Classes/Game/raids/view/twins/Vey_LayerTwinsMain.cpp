/*
 * Shows the field of the Twins raid: the bosses, the players' aircraft, the blood lines and the
 * war's clock. The constructor builds it all from the manager's records, and onUpdate then redraws
 * what the last update names. Both end by asking toGoInRes whether the player's own aircraft has
 * entered a boss, which opens the fight. The lastLook mark on a boss, shared with the fight
 * window, keeps one visit from opening it twice. Handlers ask hasEnded first, so that nothing new
 * opens over a finished war.
 */
#include "Game/raids/view/twins/Vey_LayerTwinsMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/cartoons/RaidCartoons.h"
#include "Game/raids/view/dragon/Vey_LayerDragonPlayerReport.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/raids/view/map/Vey_NodeTwinsSmallBoss.h"
#include "Game/raids/view/twins/TwinsWindows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

using enum TwinsBossState;

constexpr int warLead = 2400;
constexpr int lastSmallBoss = 4;
constexpr float endDelay = 2;
constexpr float rankWait = 16;

Vey_TwinsManager& twins() {
    return *Vey_TwinsManager::getInstance();
}

}  // namespace

Vey_LayerTwinsMain::Vey_LayerTwinsMain() : RaidMapWindow(RaidKind::twins) {
    // The war takes the last 2400 seconds before the end time. With 2460 seconds left it starts in
    // 60, and with 2400 or fewer it has begun.
    const bool beforeWar = twins().getEndTime() - ::serverTime() > warLead;
    if (beforeWar) twins().forgetShownStates();
    // Before the war the points are built with this flag off; it is switched on for everyone once
    // they stand.
    twins().setIsShownAnimation(!beforeWar);
    // Six bosses and the party: the whole field is in sight, with every island on it.
    loadMap("ccbfiles/gui_main_twins.ccbi", "ccbfiles/obj_twins_map.ccbi", MapFit::whole);
    bigInfo_->setVisible(false);
    smallInfo_->setVisible(true);
    const Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    // The sheets must be loaded before the sprite frames below are set from them.
    for (const std::string& sheet : dragon.tables().islandSheets) engine::loadSheet(sheet);
    engine::loadSheet("pic_megawar.plist");
    if (const std::string* frame = dragon.getNatualImageByType(twins().getMySpecialID()))
        NSGameHelper::setSpriteFrame(myNature_, *frame);
    for (const auto& [id, boss] : twins().bosses()) {
        auto point = make<Vey_NodeTwinsSmallBoss>(
            id, id <= lastSmallBoss ? Vey_NodeTwinsSmallBoss::small : Vey_NodeTwinsSmallBoss::big);
        addPoint(point, boss.pos);
        point->setData();
        // IDs start at 1 and panels at 0, so boss 1 uses panels_[0]. A boss without a panel still
        // gets its point on the map.
        if (RaidBossLine* panel = elementAt(panels_, id - 1)) {
            if (const auto* look = dragon.getDragonIslandTempleteByNatureType(boss.display)) {
                NSGameHelper::setSpriteFrame(panel->nature, look->enchantpic);
                panel->name->setText(look->name);
            }
            panel->info->setVisible(true);
        }
        updateBossInfo(id);
    }
    twins().setIsShownAnimation(true);
    // Aircraft are added before the loop below, because toGoInRes finds and hides them by key.
    for (const auto& [key, player] : twins().players()) addAircraft(make<Vey_NodeTwinsAIrCraft>(), key);
    for (const auto& [id, boss] : twins().bosses()) {
        // The call also hides the aircraft inside each boss it visits, so it matters even when it
        // returns false. The loop stops at the first fight to open.
        if ((boss.state == alive || boss.state == invincible) && toGoInRes(id)) break;
    }
    if (const Vey_Twins_Player* me = twins().getMyPlayer()) {
        const RaidAircraft* mine = getCraftByID(me->key());
        const RaidMapPoint* inside = getResByID(me->mineID);
        // An aircraft inside a boss was hidden above, so the view then centres on that boss
        // instead.
        if (mine && mine->isVisible()) {
            centreOn(mine->getPosition());
        } else if (inside) {
            centreOn(inside->getPosition());
        }
    }
    auto showClock = [this] {
        const int64_t left = twins().getEndTime() - ::serverTime();
        if (left >= 0) clock_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    };
    timers().every("clock", 1, showClock);
    showClock();
    addPartyEntrance(*this, partyHolder_ ? partyHolder_.get() : nullptr);
    // Run as an action, so the count and the invincibility overlay are added after construction is
    // over.
    runAction(engine::actions::call([this] {
        const int32_t end = twins().getEndTime();
        if (end - ::serverTime() > warLead) addChild(make<Vey_LayerGalacticaTimeCount>(end, warLead));
        showInvincibility();
    }));

    listen<RaidResult>(twinsRaid.move.reply, [this](const RaidResult& reply) {
        Zan_Message::removeALLMessage();
        if (hasEnded()) return;
        Zan_Message::showResult(raidMoveFailures, reply.result);
        if (const Vey_Twins_Player* me = twins().getMyPlayer())
            if (RaidAircraft* mine = getCraftByID(me->key())) mine->setWillNeedShow(true);
    });
    listen<TwinsUpdate>([this](const auto&) { onUpdate(); });
    listen<BossRaidRoleDetailReply>(twinsRaid.roleDetail.reply, [this](const BossRaidRoleDetailReply& reply) {
        Zan_Message::removeALLMessage();
        if (hasEnded()) return;
        auto report = make<Vey_LayerDragonPlayerReport>(Vey_LayerDragonPlayerReport::twins);
        report->setGerArrayAddReport(reply.monsters);
        addChild(report);
    });
    listen<TwinsGetRankReply>([this](const TwinsGetRankReply& reply) {
        Zan_Message::removeALLMessage();
        if (!hasEnded()) openTwinsDamage(*this, reply.ranks);
    });
    listen<TwinsWarEnd>([this](const TwinsWarEnd& push) {
        Zan_Message::removeALLMessage();
        if (hasEnded()) return;
        // The war is closed on the map first; only the end window waits for the timer.
        endWar();
        // A war lost on time says so at once; a won one lets its last blows show first. Under a fight
        // both wait until the player is back from it, as the window's timers do.
        timers().once("end", push.result == TwinsWarEnd::victory ? endDelay : 0, [] { openTwinsEnd(); });
    });
}

void Vey_LayerTwinsMain::bind(LayoutBinder& layout) {
    RaidMapWindow::bind(layout);
    layout.member("m_pCout", clock_);
    layout.member("m_pMyNature", myNature_);
    layout.member("m_pNodeSmallBossInfo", smallInfo_);
    layout.member("m_pNodeBigBossInfo", bigInfo_);
    for (int n = 1; n <= bosses; ++n) panels_[n - 1].bind(layout, n);
    layout.button("onChatClick", [] {});
    layout.button("onDamageClicked", &Vey_LayerTwinsMain::onDamageClicked);
}

void Vey_LayerTwinsMain::updateBossInfo(int bossID) {
    const Vey_Twins_Mine* boss = twins().getMineBy(static_cast<int8_t>(bossID));
    RaidBossLine* panel = elementAt(panels_, bossID - 1);
    if (!boss || !panel) return;
    // The first big boss to appear swaps the small bosses' lines for the big ones'. Nothing here
    // swaps them back.
    if (bossID > lastSmallBoss && boss->state != absent) {
        bigInfo_->setVisible(true);
        smallInfo_->setVisible(false);
    }
    // The bar takes only 0 to 100, so other values are held to that range.
    panel->bar->setPercentage(static_cast<float>(std::clamp<int>(boss->blood, 0, 100)));
    panel->percent->setText(format("%d%%", boss->blood));
}

// Hides the aircraft of the players inside the boss and opens the fight if one is the player's
// own. Returns true only when a fight is about to open, and callers then stop, since the map will
// be replaced.
bool Vey_LayerTwinsMain::toGoInRes(int bossID) {
    Vey_Twins_Mine* boss = twins().getMineBy(static_cast<int8_t>(bossID));
    if (!boss) return false;
    const Vey_Twins_Player* me = twins().getMyPlayer();
    for (const Vey_Twins_P_S& seat : boss->occupants) {
        RaidAircraft* aircraft = getCraftByID(seat.key());
        const Vey_Twins_Player* player = twins().getPlayerBy(seat.roleID, seat.serverID);
        // A seat counts only if the player's own record also places him in this boss; one that has
        // moved on keeps its aircraft in view.
        if (!aircraft || !player || player->mineID != bossID) continue;
        aircraft->setVisible(false);
        aircraft->stopAllActions();
        aircraft->closePoint();
        if (me && player->key() == me->key() && !boss->lastLook) {
            // Set before the fight opens, so that the next update does not open it again. The
            // fight window clears it when the aircraft leaves.
            boss->lastLook = true;
            goInRes(bossID);
            return true;
        }
    }
    return false;
}

void Vey_LayerTwinsMain::goInRes(int bossID) {
    // The constructor and onUpdate are still running when this is called, so replacing the map is
    // left to an action. It captures only the ID, not the window.
    runAction(engine::actions::call([bossID] { openTwinsFight(bossID); }));
}

void Vey_LayerTwinsMain::onUpdate() {
    if (hasEnded()) return Zan_Message::removeALLMessage();
    const TwinsUpdate& update = twins().lastUpdate();
    // Points and aircraft are brought up to date before any boss is tested, because toGoInRes
    // works on the aircraft as they now stand.
    for (const Vey_Twins_Mine_s& boss : update.bosses)
        if (auto* point = dynamic_cast<Vey_NodeTwinsSmallBoss*>(getResByID(boss.mineID))) point->updateRes();
    std::vector<RaidPlayerKey> keys;
    for (const Vey_Twins_Player_S& player : update.players) keys.push_back(player.key());
    updateAircraft(keys);
    for (const Vey_Twins_Mine_s& change : update.bosses) {
        const Vey_Twins_Mine* boss = twins().getMineBy(change.mineID);
        if (!boss) continue;
        updateBossInfo(boss->mineID);
        // Returning here skips the remaining bosses and the overlay, as the fight is about to take
        // the map's place.
        if ((boss->state == alive || boss->state == invincible) && toGoInRes(boss->mineID)) return;
    }
    showInvincibility();
}

/// A count of the big bosses' ten seconds of invincibility, once.
void Vey_LayerTwinsMain::showInvincibility() {
    constexpr int invincibleSeconds = 10;
    constexpr int countTag = 1000;
    const uint32_t since = twins().getTimeStampWudi();
    const int64_t age = static_cast<int64_t>(::serverTime()) - since;
    // A stamp of 0 means no invincibility to count. With a stamp of 1000 the count still appears
    // at 1009, one second before its end, but not at 1010. The tag keeps repeated updates from
    // adding a second one.
    if (since == 0 || age > invincibleSeconds - 1 || getChildByTag(countTag)) return;
    addChild(make<Vey_LayerGalacticaTimeCount>(since + invincibleSeconds, 0), 0, countTag);
}

void Vey_LayerTwinsMain::onDamageClicked() {
    if (twins().getIsEnd()) return Zan_Message::showMessage("战斗已结束");
    // The wait stays up until the ranking's reply removes it and opens the list.
    Zan_Message::showWait(rankWait);
    twins().cs_twins_get_rank();
}
