/*
 * Draws one ship of the map, sails it to its home and fills its seats from the manager's record.
 * setData, updateRes and updateData each take up the ship's course first and then run
 * updatePlayer, which rebuilds the seated aircraft and the waiting row from that record. Between
 * records tick moves the ship for as long as sailing_ is set. seated_ remembers who sat where at
 * the last rebuild, so landings and take-offs play only when a seat fills or empties. The Go and
 * Enter buttons send requests through the manager.
 */
#include "Game/raids/view/galactica/Vey_NodeGalacticaResouce.h"

#include "Common/text/Format.h"
#include "Game/raids/data/GalacticaLandings.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr int warLead = 1800;
// The tags tell a place's children apart: updatePlayer clears and counts aircraft with seatedTag
// only, so one that is already falling is left to finish.
constexpr int seatedTag = 0, fallingTag = 2, landedTag = 3, waitingTag = 10;
// Seated aircraft are added at depth 2, so the landed mark lies under them and the landing effect
// plays over them.
constexpr int landedDepth = 0, landingDepth = 3;
constexpr float landingSeconds = 1;
constexpr float fallDelay = 0.5f, fallSeconds = 3;
constexpr float waitingGap = 34;
constexpr std::string_view landingFile = "ccbfiles/obj_galactica_landing.ccbi";
constexpr std::string_view landedFile = "ccbfiles/obj_galactica_landed.ccbi";
constexpr std::string_view fallbackFigure = "ccbfiles/obj_galactica_ship_small.ccbi";

Vey_GalacticaManager& galactica() {
    return *Vey_GalacticaManager::getInstance();
}

/// The ship's table row: 1 the big ship, 2 the middle one, 3 the small one.
int8_t templateOf(int seats) {
    switch (seats) {
        case landings::bigShip: return 1;
        case landings::middleShip: return 2;
        default: return 3;
    }
}

std::string_view panelOf(int seats) {
    switch (seats) {
        case landings::bigShip: return "ccbfiles/obj_galactica_resourceopen_big.ccbi";
        case landings::middleShip: return "ccbfiles/obj_galactica_resourceopen_middle.ccbi";
        default: return "ccbfiles/obj_galactica_resourceopen_small.ccbi";
    }
}

// Until the manager knows the own player, the map is drawn as an attacker sees it.
int8_t ownCamp() {
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    return me ? me->type : RaidCamp::attackers;
}

using Seats = std::vector<Vey_Galactica_p_s>;

const Seats& ownList(const Vey_Galactica_Mine_s& ship) {
    return ownCamp() == RaidCamp::attackers ? ship.attackers : ship.defenders;
}
const Seats& otherList(const Vey_Galactica_Mine_s& ship) {
    return ownCamp() == RaidCamp::attackers ? ship.defenders : ship.attackers;
}

/// After `seconds`, the node leaves its parent.
void removeAfter(Node& node, float seconds) {
    node.runAction(engine::actions::sequence(engine::actions::delay(seconds), engine::actions::removeSelf()));
}

}  // namespace

Vey_NodeGalacticaResouce::Vey_NodeGalacticaResouce(int shipID, int seats)
    : RaidMapPoint(RaidKind::galactica, shipID, warLead), seats_(seats) {
    // The tick sails the ship home.
    engine::keepFramesComing(*this);
    // Without a table row the ship gets speed 0 and the fallback figure, but still the panel that
    // suits its seats.
    const Vey_Galactica_ship* look = galactica().getShipByTarget(templateOf(seats));
    speed_ = look ? look->speed : 0;
    // The figure holds the seats, the marks and the tap; its size matches the ship's.
    loadPoint(look ? "ccbfiles/" + look->resouce : std::string(fallbackFigure), panelOf(seats));
    // The marks are members that bind fills from the layout, so they can be hidden only once
    // loadPoint has run. They stay hidden until a course is set.
    for (Node* hidden : {atk_.get(), def_.get(), move_.get()}) hidden->setVisible(false);
}

void Vey_NodeGalacticaResouce::bind(LayoutBinder& layout) {
    RaidMapPoint::bind(layout);
    layout.member("m_pNodeOur", our_);
    layout.member("m_pNodeEn", enemy_);
    layout.member("m_pNodePublic", public_);
    layout.member("m_pNodeAtk", atk_);
    layout.member("m_pNodeDef", def_);
    layout.member("m_pNodeMove", move_);
    for (int i = 0; i < seatsPerCamp; ++i) {
        // The layout counts seats from 1 and the arrays from 0: m_pNodeO1 goes to ourSeats_[0],
        // m_pNodeE5 to enemySeats_[4].
        layout.member(format("m_pNodeO%d", i + 1), ourSeats_[static_cast<size_t>(i)]);
        layout.member(format("m_pNodeE%d", i + 1), enemySeats_[static_cast<size_t>(i)]);
    }
}

Vey_GalacticaRes* Vey_NodeGalacticaResouce::ship() const {
    // Looked up afresh on each call and null for an unknown ship. fillSeats and fillWaiting use
    // the result unchecked, so they may run only after updatePlayer has tested it.
    return galactica().getResByResID(static_cast<int8_t>(pointID()));
}

std::optional<Point> Vey_NodeGalacticaResouce::home() const {
    // Depends on moveTarget_, so that must be set before asking. No home under that number means
    // the ship has nowhere to sail.
    const Vey_Galactica_Home* found = galactica().getResHomeByTarget(moveTarget_);
    if (!found) return std::nullopt;
    return found->pos;
}

int Vey_NodeGalacticaResouce::ownGoal() const {
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    return me ? me->targetID : 0;
}

Node* Vey_NodeGalacticaResouce::seat(bool ownCamp, int index) const {
    // A ship with 3 seats answers for indices 0 to 2 only, even if its layout holds more places.
    // Callers must expect null.
    if (index < 0 || index >= std::min(seats_, seatsPerCamp)) return nullptr;
    const Member<Node>& found = (ownCamp ? ourSeats_ : enemySeats_)[static_cast<size_t>(index)];
    return found ? found.get() : nullptr;
}

// Sailing

void Vey_NodeGalacticaResouce::sail(Point from, int32_t startSec) {
    // Cleared first, so that both early returns below leave a ship that tick does not move.
    sailing_ = false;
    const std::optional<Point> goal = home();
    if (!goal) {
        setPosition(from);
        return;
    }
    // A ship already at its home is only placed: it gets neither a heading nor the moving mark.
    if (*goal == from) return setPosition(from);
    // The position comes from the start point, the speed and the server's clock, so a map opened
    // halfway through the voyage shows the ship halfway, not at its start.
    setPosition(raidflight::chaseFixAt(from, *goal, speed_, startSec, serverTime()));
    sailing_ = getPosition() != *goal;
    move_->setVisible(sailing_);
    setVisible(true);
    showHeading();
}

/// A ship bound for a home of the own camp shows the attack mark, one bound for the other's the defence.
void Vey_NodeGalacticaResouce::showHeading() {
    const Vey_Galactica_Home* found = galactica().getResHomeByTarget(moveTarget_);
    if (!found) return;
    // True when both sides are defenders or neither is. For an attacker and a home of the
    // attackers it compares false with false, which gives true and the attack mark.
    const bool toOwn = (found->type == RaidCamp::defenders) == (ownCamp() == RaidCamp::defenders);
    atk_->setVisible(toOwn);
    def_->setVisible(!toOwn);
}

void Vey_NodeGalacticaResouce::tick(float seconds) {
    RaidMapPoint::tick(seconds);
    if (!sailing_) return;
    const std::optional<Point> goal = home();
    // The home can drop out of the manager's data during the voyage; the ship then stops where it
    // is.
    if (!goal) {
        sailing_ = false;
        return move_->setVisible(false);
    }
    const raidflight::ChaseStep step = raidflight::chaseStep(getPosition(), *goal, speed_, seconds);
    setPosition(step.position);
    // On arrival the moving mark goes out in the same tick, while the heading mark stays until the
    // next record.
    if (step.arrived) sailing_ = false;
    move_->setVisible(sailing_);
}

// Records

void Vey_NodeGalacticaResouce::setData() {
    const Vey_GalacticaRes* record = ship();
    if (!record) return;
    // sail turns a heading on only for a ship that is under way, so the marks of an earlier record
    // must go first.
    atk_->setVisible(false);
    def_->setVisible(false);
    moveTarget_ = record->moveTarget;
    sail(record->pos, record->startSec);
    updatePlayer();
    // The player stands at the ship already: its panel is open on the map.
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    // getInPlane is up to date only because updatePlayer ran just before; a player who already has
    // a seat gets no panel.
    if (me && me->targetID == pointID() && me->startPos == record->pos && !getInPlane()) showPanel();
}

void Vey_NodeGalacticaResouce::updateRes(const Vey_Galactica_Mine_s& change) {
    if (!ship()) return;
    // With an unchanged target the ship goes on from where it is drawn instead of being placed
    // again from the record, which could make it jump.
    const bool sameWay = change.moveTarget == moveTarget_ && home();
    redraw(change, sameWay);
}

void Vey_NodeGalacticaResouce::updateData() {
    // Passing false makes the ship take its place from the record and the clock even if its target
    // is unchanged.
    if (const Vey_GalacticaRes* record = ship()) redraw(*record, false);
}

void Vey_NodeGalacticaResouce::redraw(const Vey_Galactica_Mine_s& change, bool sameWay) {
    atk_->setVisible(false);
    def_->setVisible(false);
    move_->setVisible(false);
    // Brings the figure back to its resting timeline; "move" replaces it below only when a new
    // course leads away from the ship's place.
    timelines()->play("Untitled Timeline");
    if (sameWay) {
        // The same way as before: the ship sails on from where it is.
        const std::optional<Point> goal = home();
        sailing_ = goal && getPosition() != *goal;
        move_->setVisible(sailing_);
        showHeading();
    } else {
        // Must come before home() is asked, or the old target's home would be compared with the
        // new position.
        moveTarget_ = change.moveTarget;
        if (const std::optional<Point> from = home(); from && *from != change.pos) timelines()->play("move");
        sail(change.pos, change.startSec);
    }
    updatePlayer();
}

// Seats

void Vey_NodeGalacticaResouce::updatePlayer() {
    // Works in three passes: clear the seats, fill them from the record, then compare each with
    // seated_ to choose the effects.
    const Vey_GalacticaRes* record = ship();
    if (!record) return;
    const int64_t now = serverTime();
    for (bool own : {true, false}) {
        for (int i = 0; i < seatsPerCamp; ++i) {
            Node* place = seat(own, i);
            if (!place) continue;
            // Walks a copy of the children, because removing an aircraft changes the list being
            // walked; the references also keep each child alive meanwhile.
            for (const Ref<Node>& child : std::vector<Ref<Node>>(place->getChildren())) {
                auto* aircraft = dynamic_cast<RaidAircraft*>(child.get());
                if (!aircraft || aircraft->getTag() != seatedTag) continue;
                const std::optional<RaidFlyer> flyer = aircraft->getPlayerData();
                if (flyer && flyer->rebornSec > now) {
                    // Shot down in his seat: he falls, and is gone a moment later.
                    aircraft->setTag(fallingTag);
                    place->removeChildByTag(landedTag);
                    aircraft->runAction(engine::actions::sequence(
                        engine::actions::delay(fallDelay),
                        engine::actions::call([aircraft] { aircraft->dead(); }),
                        engine::actions::delay(fallSeconds), engine::actions::removeSelf()));
                } else {
                    aircraft->removeFromParent();
                }
            }
        }
    }
    fillSeats(2);
    for (bool own : {true, false}) {
        for (int i = 0; i < seatsPerCamp; ++i) {
            Node* place = seat(own, i);
            if (!place) continue;
            // The own camp uses entries 0 to 4 and the other camp 5 to 9, so the other camp's
            // third seat is 5 + 2 = 7.
            RaidPlayerKey& remembered =
                seated_[static_cast<size_t>(own ? 0 : seatsPerCamp) + static_cast<size_t>(i)];
            RaidPlayerKey now = 0;
            for (const Ref<Node>& child : place->getChildren()) {
                const auto* aircraft = dynamic_cast<const RaidAircraft*>(child.get());
                if (aircraft && aircraft->getTag() == seatedTag) now = aircraft->key();
            }
            // Only a change between empty and taken has an effect. If one player replaces another
            // between two updates, both keys are nonzero and nothing plays. On the first call all
            // entries are 0, so everyone aboard is seen landing.
            if (now != 0 && remembered == 0) toCreateLoadin(*place);
            if (now == 0 && remembered != 0) {
                toCreateLoadout();
                place->removeChildByTag(landedTag);
            }
            remembered = now;
        }
    }
    if (getInPlane()) hidePanel();
    fillWaiting();
}

/// The players of each camp's list that the map knows take its seats in order, as far as there are seats.
void Vey_NodeGalacticaResouce::fillSeats(int depth) {
    const Vey_GalacticaRes& record = *ship();
    // Worked out anew on each filling, so a player who has left the lists no longer counts as
    // aboard.
    setInPlane(false);
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    // The own camp must come first: whether the player is aboard has to be known before the other
    // camp's aircraft are given that flag.
    for (bool own : {true, false}) {
        int next = 0;
        for (const Vey_Galactica_p_s& entry : own ? ownList(record) : otherList(record)) {
            // An unknown player is skipped before next advances and so uses up no seat: of A, an
            // unknown one and B, A takes index 0 and B index 1.
            if (!galactica().getPlayerByKey(entry.key())) continue;
            Node* place = seat(own, next++);
            // The first missing seat ends this camp's list; later entries are not shown.
            if (!place) break;
            auto aircraft = make<Vey_NodeGalactiaAirCraft>();
            place->addChild(aircraft, depth, seatedTag);
            aircraft->setResData(entry.key(), !own && getInPlane());
            if (me && entry.key() == me->key()) {
                aircraft->setIsOur();
                setInPlane(true);
            }
        }
    }
}

/// Those who wait beside the ship, attackers first; Enter shows while the player is among them.
void Vey_NodeGalacticaResouce::fillWaiting() {
    const Vey_GalacticaRes& record = *ship();
    while (public_->getChildByTag(waitingTag)) public_->removeChildByTag(waitingTag);
    const Vey_Galactica_Player* me = galactica().getSelfPlayer();
    bool waiting = false;
    int shown = 0;
    for (const Seats* list : {&record.attackersW, &record.defendersW}) {
        for (const Vey_Galactica_p_s& entry : *list) {
            if (!galactica().getPlayerByKey(entry.key())) continue;
            auto aircraft = make<Vey_NodeGalactiaAirCraft>();
            public_->addChild(aircraft, 0, waitingTag);
            aircraft->setResData(entry.key(), false);
            // The aircraft stand in one row across both camps, at 0, 34, 68 and so on; shown is
            // not reset between the lists.
            aircraft->setPositionX(waitingGap * static_cast<float>(shown++));
            if (me && entry.key() == me->key()) waiting = true;
        }
    }
    go_->setVisible(!waiting && !getInPlane());
    // Come aboard the waiting list, the player finds the ship's panel open with its Enter button, as at the
    // other raids' points.
    const bool arrived = waiting && !enter_->isVisible();
    // Changed only after arrived has read the old state. Set earlier, the button would already be
    // visible and the panel would never open.
    enter_->setVisible(waiting);
    if (arrived) showPanel();
}

// The landing effect lasts one second and the landed mark appears as it ends. Either is left out
// if its file does not load.
void Vey_NodeGalacticaResouce::toCreateLoadin(Node& place) {
    if (Ref<Node> landing = loadResource(landingFile)) {
        place.addChild(landing, landingDepth);
        removeAfter(*landing, landingSeconds);
    }
    // Clears a mark left from before, so that the seat holds a single one.
    place.removeChildByTag(landedTag);
    if (Ref<Node> landed = loadResource(landedFile)) {
        place.addChild(landed, landedDepth, landedTag)->setVisible(false);
        landed->runAction(
            engine::actions::sequence(engine::actions::delay(landingSeconds), engine::actions::show()));
    }
}

void Vey_NodeGalacticaResouce::toCreateLoadout() {
    // Taking off plays the landing effect too, but on the ship's shared node instead of the seat.
    if (Ref<Node> landing = loadResource(landingFile)) {
        public_->addChild(landing, landingDepth);
        removeAfter(*landing, landingSeconds);
    }
}

// Buttons

void Vey_NodeGalacticaResouce::go() {
    Vey_Galactica_Player* me = galactica().getSelfPlayer();
    if (!me || !ship()) return;
    // Kept before targetID is overwritten, since the point being left is found by it below.
    const int8_t oldGoal = me->targetID;
    galactica().cs_galatica_mov(static_cast<int8_t>(pointID()));
    // The new goal is entered at once, without waiting for an answer, and the flight starts from
    // where the aircraft is drawn now.
    me->targetID = static_cast<int8_t>(pointID());
    if (const RaidAircraft* mine = ownAircraft(getParent())) me->startPos = mine->getPosition();
    Vey_GalacticaRes* old = galactica().getResByResID(oldGoal);
    auto* oldPoint = onMap(getParent(), oldGoal);
    // Applies only if the earlier goal is a ship that both the manager and the map know. Otherwise
    // there is no point to step out of, and both lastLook flags stay as they are.
    if (old && oldPoint) {
        old->lastLook = false;
        ship()->lastLook = false;
        oldPoint->setInPlane(false);
    }
}

void Vey_NodeGalacticaResouce::enter() {
    // Sends the request only; the seat fills when a later record lists the player aboard.
    galactica().cs_galatica_mov_in(static_cast<int8_t>(pointID()));
}
