#include "Game/raids/view/map/Vey_NodeTwinsSmallBoss.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/map/RaidAircraft.h"
#include "Game/raids/view/twins/TwinsWindows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NextFrame.h"

namespace {

using enum TwinsBossState;

constexpr int warLead = 2400;
constexpr int lastSmallBoss = 4;
constexpr const char* felledOnTheWay = "%s已被其他玩家击败，请另选目标";

Vey_TwinsManager& twins() {
    return *Vey_TwinsManager::getInstance();
}

}  // namespace

Vey_NodeTwinsSmallBoss::Vey_NodeTwinsSmallBoss(int bossID, Size size)
    : RaidMapPoint(RaidKind::twins, bossID, warLead), size_(size) {
    // The tick moves the boss along its way by the server clock.
    engine::keepFramesComing(*this);
    loadPoint(size == small ? "ccbfiles/obj_twins_smallboss.ccbi" : "ccbfiles/obj_twins_bigboss.ccbi",
              "ccbfiles/obj_dragon_bossopen.ccbi");
    activate_->setVisible(false);
    placePanel();
}

/// The guardians go round close to each other, a few points apart at their nearest: a panel under an island
/// would cover the next one's picture and badge. It opens on the island's own foot instead, which it covers
/// with the boss's feet, and leaves the boss, the badge and every other island in sight.
void Vey_NodeTwinsSmallBoss::placePanel() {
    Node* open = panel();
    if (!open || !island_) return;
    const Rect foot = island_->getWorldBounds();
    const Point bottom = toLocal({foot.center().x, foot.bottom()});
    open->setPosition({bottom.x, bottom.y + open->getContentSize().height * open->getScaleY() / 2});
}

void Vey_NodeTwinsSmallBoss::bind(LayoutBinder& layout) {
    RaidMapPoint::bind(layout);
    layout.member("m_pSpriteIsland", island_);
    layout.member("m_pNodeBoss", bossNode_);
    layout.member("m_pSpriteBoss", bossPicture_);
    layout.member("m_pSpriteNatual", nature_);
    layout.member("m_pActivate", activate_);
}

Vey_Twins_Mine* Vey_NodeTwinsSmallBoss::boss() const {
    return twins().getMineBy(static_cast<int8_t>(pointID()));
}

int Vey_NodeTwinsSmallBoss::ownGoal() const {
    const Vey_Twins_Player* me = twins().getMyPlayer();
    return me ? me->mineID : 0;
}

/// Where the clock puts the boss on its way home, so that a frame and an update of the war agree.
Point Vey_NodeTwinsSmallBoss::place() const {
    const Vey_Twins_Mine& record = *boss();
    const std::optional<Point> goal = home();
    if (!goal) return record.pos;
    return raidflight::chaseFixAt(record.pos, *goal, record.speed, record.startSec,
                                  SocketClient::getInstance()->getServerClock());
}

std::optional<Point> Vey_NodeTwinsSmallBoss::home() const {
    const Vey_Twins_Mine* record = boss();
    const Vey_Twins_Home* found = record ? twins().getHomeBy(record->moveTarget) : nullptr;
    if (!found) return std::nullopt;
    return found->pos;
}

void Vey_NodeTwinsSmallBoss::setData() {
    const Vey_Twins_Mine* record = boss();
    if (!record) return;
    if (std::exchange(firstData_, false)) {
        for (const std::string& sheet : Vey_DragonManager::getInstance()->tables().islandSheets)
            engine::loadSheet(sheet);
        if (const auto* look =
                Vey_DragonManager::getInstance()->getDragonIslandTempleteByNatureType(record->display)) {
            NSGameHelper::setSpriteFrame(bossPicture_, look->gerResouce);
            NSGameHelper::setSpriteFrame(nature_, look->enchantpic);
            NSGameHelper::setSpriteFrame(island_, look->islandResource);
        }
    }
    setPosition(place());
    placeButtons();
    showState(true);
}

void Vey_NodeTwinsSmallBoss::updateRes() {
    const Vey_Twins_Mine* record = boss();
    if (!record) return;
    const RaidAircraft* mine = ownAircraft(getParent());
    const bool headedHere = headingHere_ && mine && mine->isFlying();
    const bool fellNow = record->state == destroyed && twins().shownState(record->mineID) != destroyed;
    setPosition(place());
    placeButtons();
    showState(false);
    // The others felled it while the player's aircraft was on its way: the aircraft stops where it is, and
    // the player hears why, rather than watch it stand still over an empty sky.
    if (headedHere && fellNow) Zan_Message::showMessage(format(felledOnTheWay, name().c_str()));
}

std::string Vey_NodeTwinsSmallBoss::name() const {
    const Vey_Twins_Mine* record = boss();
    const auto* look =
        record ? Vey_DragonManager::getInstance()->getDragonIslandTempleteByNatureType(record->display)
               : nullptr;
    return look ? look->name : std::string{"这个boss"};
}

void Vey_NodeTwinsSmallBoss::tick(float seconds) {
    RaidMapPoint::tick(seconds);
    if (!boss() || pointID() > lastSmallBoss) return;
    setPosition(place());
}

/// Enter shows while the player is inside, Go while he is not.
void Vey_NodeTwinsSmallBoss::placeButtons() {
    const Vey_Twins_Mine& record = *boss();
    const Vey_Twins_Player* me = twins().getMyPlayer();
    setInPlane(false);
    enter_->setVisible(false);
    go_->setVisible(true);
    headingHere_ = false;
    if (!me || me->mineID != pointID()) return panelFollows(OwnAircraft::elsewhere);
    const bool inside =
        std::ranges::any_of(record.occupants, [&](const auto& seat) { return seat.key() == me->key(); });
    headingHere_ = !inside;
    if (!inside) return panelFollows(OwnAircraft::onItsWay);
    setInPlane(true);
    enter_->setVisible(true);
    go_->setVisible(false);
    panelFollows(OwnAircraft::here);
}

void Vey_NodeTwinsSmallBoss::showState(bool firstTime) {
    Vey_Twins_Mine& record = *boss();
    const TwinsBossState shown = twins().shownState(record.mineID);
    if (firstTime && record.state != absent && !twins().getIsShownAnimation()) showAndRest();
    if (record.state == destroyed && shown != destroyed && shown != none && pointID() <= lastSmallBoss) {
        // A small boss fades out before it goes; the big ones go at once.
        timelines()->play("destory");
        timelines()->setOnComplete(guarded(this, [this] {
            timelines()->setOnComplete({});
            bossNode_->setVisible(false);
        }));
    } else if (record.state == destroyed) {
        bossNode_->setVisible(false);
    } else if (shown == absent && record.state == alive) {
        bossNode_->setVisible(true);
        showAndRest();
    } else if (record.state == invincible) {
        timelines()->setOnComplete({});
        timelines()->play("wudi");
    } else if (shown == invincible) {
        // Out of its invincibility: its glow stops, and a player inside is let in again.
        bossPicture_->setColor(Color{255, 255, 255});
        showAndRest();
        record.lastLook = false;
    }
    if (record.state == destroyed) hidePanel();
    setVisible(record.state != absent);
    twins().setShownState(record.mineID, record.state);
}

/// The entrance, then the boss at rest: the big ones bob, the small ones stand.
void Vey_NodeTwinsSmallBoss::showAndRest() {
    timelines()->play("show");
    timelines()->setOnComplete(guarded(this, [this] {
        timelines()->setOnComplete({});
        timelines()->play(pointID() <= lastSmallBoss ? "boss" : "Untitled Timeline");
    }));
}

const Node* Vey_NodeTwinsSmallBoss::panelGround() const {
    return island_.get();
}

bool Vey_NodeTwinsSmallBoss::canTap() const {
    const Vey_Twins_Mine* record = boss();
    return record && (record->state == alive || record->state == invincible);
}

void Vey_NodeTwinsSmallBoss::go() {
    Vey_Twins_Player* me = twins().getMyPlayer();
    if (!me || pointID() == 0) return;
    const int oldGoal = me->mineID;
    twins().cs_twins_mov(static_cast<int8_t>(pointID()));
    me->pos = ownPosition(me->pos);
    me->mineID = static_cast<int8_t>(pointID());
    me->startSec = static_cast<int32_t>(serverTime());
    if (Vey_Twins_Mine* record = boss()) record->lastLook = false;
    if (Vey_Twins_Mine* old = twins().getMineBy(static_cast<int8_t>(oldGoal))) old->lastLook = false;
    if (auto* oldPoint = onMap(getParent(), oldGoal)) oldPoint->setInPlane(false);
    if (auto* oldBoss = dynamic_cast<Vey_NodeTwinsSmallBoss*>(onMap(getParent(), oldGoal)))
        oldBoss->headingHere_ = false;
    headingHere_ = true;
}

void Vey_NodeTwinsSmallBoss::enter() {
    if (boss()) openTwinsFight(pointID());
}
