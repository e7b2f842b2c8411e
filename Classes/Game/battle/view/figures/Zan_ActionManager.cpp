/*
 * Shows on one figure what the steps of a fight record do. Playing a step may first start a
 * cut-in; otherwise the step changes the fighter's state, and `goPlay` shows the result as
 * timelines, effects, numbers and marks. Skipping changes the state alone, and `finishSkipping`
 * then shows the last fall or revival. Marks and graves hang in the figure's slot and are found by
 * tag, while passing effects and pop-ups hang in the scene.
 */
#include "Game/battle/view/figures/Zan_ActionManager.h"

#include <numbers>
#include <set>

#include "Common/audio/Zan_Audio.h"
#include "Game/battle/view/figures/Zan_NodeDamage.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "Game/ui/view/Zan_RenderLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine::actions;

// In the slot. A lasting effect has the id of its action as its tag.
constexpr int reelTag = 10;
constexpr int rageTag = 11;
// The fighter's position is added: 3 gives 1003 and -3 gives 997.
constexpr int graveTagBase = 1000;
constexpr int markZOrder = 6;

// In the scene.
constexpr int effectZOrder = 5;
constexpr int cutInZOrder = 8;

const std::string reelEffect = "efc_reel.ccbi";
const std::string rageEffect = "efc_angry.ccbi";

constexpr size_t mostTargetsShown = 6;
/// Far more than a real battle shows at once. A record can start any number of actions in one frame.
constexpr size_t mostSceneChildren = 200;
/// Far more than a battle shows; a later cut-in reads its layout when it starts.
constexpr size_t mostReadyCutIns = 16;
constexpr float spotlightScale = 0.9f;
constexpr float halfTurn = 180;

// A step with several of these flags plays their actions in this order.
constexpr std::pair<uint16_t, uint16_t> actionsOfFlags[] = {{ActionFlag::playsAction7, ActionId::action7},
                                                            {ActionFlag::stunned, ActionId::stun},
                                                            {ActionFlag::playsAction8, ActionId::action8}};

std::string pathOf(const std::string& effect) {
    return "ccbfiles/" + effect;
}

const Zan_Action* templateOf(uint16_t id) {
    return Zan_ActionData::getInstance()->getActionByID(id);
}

std::string firstEffectOf(const Zan_Action& action) {
    return action.effects.empty() ? "" : action.effects.front().effectName;
}

/// Clockwise from straight up.
float degreesToward(Point way) {
    // The arguments are swapped on purpose, to measure from the vertical: (0, 1) gives 0 and (1,
    // 0) gives 90.
    return std::atan2(way.x, way.y) * halfTurn / std::numbers::pi_v<float>;
}

Point randomPointIn(const Node& area) {
    const auto upTo = [](float side) { return float(engine::randomInt(0, static_cast<int>(side))); };
    return area.toWorld({upTo(area.getContentSize().width), upTo(area.getContentSize().height)});
}

void spreadOverWindow(Sprite* cover) {
    // Without a parent there is no space to convert the window's centre into, so the cover must be
    // in the tree before this call.
    if (!cover || !cover->getParent()) return;
    cover->setVisible(true);
    cover->setPosition(cover->getParent()->toLocal(engine::windowSize().center()));
}

}  // namespace

std::vector<Ref<Node>> Zan_ActionManager::preload(const std::vector<p_action>& actions) {
    // These are played for flags, not only by a step's own id, so the record may need them without
    // naming them.
    std::set<uint16_t> ids{ActionId::death, ActionId::stun, ActionId::action7, ActionId::action8};
    for (const p_action& step : actions) ids.insert(step.actionID);

    std::set<std::string> effects{reelEffect, rageEffect};
    for (const uint16_t id : ids) {
        const Zan_Action* action = templateOf(id);
        if (!action) continue;
        for (const ActionEffect& row : action->effects) effects.insert(row.effectName);
        if (action->cutIn) effects.insert(action->cutIn->effectName);
    }
    // An empty name means no layout and would lead to the bare folder.
    effects.erase("");

    std::vector<Ref<Node>> loaded{make<Zan_NodeDamage>(Zan_NodeDamage::Bar::life, 1, false)};
    for (const std::string& name : effects) loaded.push_back(engine::readLayout(pathOf(name)).root);
    return loaded;
}

ReadyCutIns Zan_ActionManager::readCutIns(const std::vector<p_action>& actions, Node& owner) {
    ReadyCutIns ready;
    for (const p_action& step : actions) {
        const Zan_Action* action = templateOf(step.actionID);
        // Once 16 are ready, the remaining steps are passed over.
        if (!action || !action->cutIn || action->cutIn->effectName.empty() || ready.size() == mostReadyCutIns)
            continue;
        // New for each step, so that a layout without a cover does not inherit the one before.
        Member<Sprite> cover;
        LayoutBinder binder(owner);
        binder.member("mpcover", cover);
        if (engine::Layout layout = binder.read(pathOf(action->cutIn->effectName)))
            ready.emplace(action->cutIn->effectName, ReadyCutIn{std::move(layout), cover.get()});
    }
    return ready;
}

// Actions

bool Zan_ActionManager::playKillTheAnimation(const p_action& step) {
    const Zan_Action* action = step.action();
    if (!action) return false;
    // Comes before the cut-in, whose spotlight takes the picture the figure has at that time.
    if (action->isToChange == PictureChange::backAtStart) figure_.toChangeBackShow();
    const auto& cutIn = action->cutIn;
    // The roll starts at 1, so a rate of 0 never passes and one of 100 always does. On true the
    // step has not been applied yet: state and figure still await it.
    if (cutIn && engine::randomInt(1, 100) <= cutIn->ccbirate && startCutIn(*cutIn)) return true;
    goPlay(step, figure_.state().apply(step));
    return false;
}

bool Zan_ActionManager::startCutIn(const ActionCutIn& cutIn) {
    Ref<Sprite> cover;
    Node* root = scene_.addChild(takeCutIn(cutIn.effectName, cover).root, cutInZOrder, cutInTag);
    // A layout that could not be added holds nothing up; the step is then played at once.
    if (!root) return false;
    // A layout with a cover keeps its place, and only the cover is centred on the window.
    if (!cover) root->setPosition(engine::windowSize().center());
    spreadOverWindow(cover);
    root->runAction(sequence(delay(cutIn.effectTime), removeSelf()));
    Zan_Audio::getInstance()->playEffect(cutIn.sound);
    // Held as long as the cut-in stays, so the battle goes on when it disappears.
    scene_.holdFor(cutIn.effectTime);
    return true;
}

// Expects the step to be in the state already. Starting or ending a lasting effect changes no
// numbers, so those two return before the refresh.
void Zan_ActionManager::goPlay(const p_action& step, const ActionResult& result) {
    using enum ActionResult::Kind;
    switch (result.kind) {
        case passedOver: return;
        // The mark carries the id of the action that started it, not of the one that ends it.
        case endsLastingEffect: return removeMark(result.action->delActionID);
        case startsLastingEffect: return addMark(firstEffectOf(*result.action), step.actionID);
        case talent: actionTalent(step, *result.action); break;
        case performed: perform(step, result); break;
    }
    if (result.spiritChanged) showRage();
    if (figure_.isDead()) removeMarks();
    figure_.refresh();
}

void Zan_ActionManager::perform(const p_action& step, const ActionResult& result) {
    if (result.revived) {
        // Clears what the death left before the revival's own effects are added.
        removeMarks();
        removeGrave();
    }
    if (result.acted) AttackactionOver(step, result.action);
    // Each flag action calls its own timeline on the figure, which would take over from the
    // death's.
    if (result.acted && !isDeadly(*result.action)) {
        for (const auto& [flag, id] : actionsOfFlags) {
            if (step.has(flag)) AttackactionOver(step, templateOf(id));
        }
    }
    // Stands outside the test for `acted`, so a fighter already dead shows its death too. The old
    // grave goes first, even one that the action above has just left, so that they do not pile up.
    if (step.has(ActionFlag::dies)) {
        removeGrave();
        AttackactionOver(step, templateOf(ActionId::death), true);
    }

    // Ending the stun wins over a stun flag in the same step.
    if (step.actionID == ActionId::endStun) {
        removeMark(reelTag);
    } else if (step.has(ActionFlag::stunned)) {
        addMark(reelEffect, reelTag);
    }
    if (step.actionID != ActionId::plainAttack) showNumbers(step);
}

void Zan_ActionManager::actionTalent(const p_action& step, const Zan_Action& action) {
    // A talent of 0 spirit shows nothing, while one of 0 hit points is logged and still pops up.
    if (step.hpDelta == 0) {
        if (step.actionID == ActionId::talentHp) logInfo("blood zero");
        if (step.actionID == ActionId::talentSpiritLoss) return logInfo("des anger zero");
        if (step.actionID == ActionId::talentSpiritGain) return logInfo("add anger zero");
    }
    const std::string layout = firstEffectOf(action);
    if (layout.empty() || isSceneCrowded()) return;
    popUp(make<Zan_NodeEfectNature>(step.actionID, step.hpDelta, layout), figure_.toWorld({}));
}

void Zan_ActionManager::skip(const p_action& step) {
    const ActionResult result = figure_.state().apply(step);
    // A later fate replaces an earlier one: after a fall, a revival and another fall, only the
    // last fall is kept.
    if (result.fell || result.revived) skippedFate_ = {step, result};
}

void Zan_ActionManager::finishSkipping() {
    // Taking the fate out keeps a second call from showing it again.
    if (const auto fate = std::exchange(skippedFate_, {})) {
        removeGrave();
        // Only shows the stored result. Applying the step again would count its changes twice.
        goPlay(fate->first, fate->second);
    }
    // Marks from before the skip may be out of date, since the skipped steps did not touch them.
    removeMarks();
    figure_.refresh();
}

// Effects

void Zan_ActionManager::AttackactionOver(const p_action& step, const Zan_Action* action, bool dying) {
    if (!action) return;
    // An enemy uses the plain timeline when the table names no flipped one.
    const bool flipped = step.actor < 0 && !action->actionFlipName.empty();
    figure_.callAnimationByName(flipped ? action->actionFlipName : action->actionName);

    for (const ActionEffect& row : action->effects) {
        const bool isGrave = dying || row.effectName == deathEffect;
        // A crowded scene drops an effect with its sound, but never a grave, which hangs in the
        // slot and not in the scene.
        if (!isGrave && isSceneCrowded()) continue;
        Zan_Audio::getInstance()->playEffect(row.sound);
        for (const Flight flight : flightsOf(step, row.effectType)) effect(step, row, flight, isGrave);
        // The picture changes when the effect is over: a start at 0.5 and a length of 0.3 give 0.8
        // seconds.
        if (!isGrave && action->isToChange == PictureChange::afterEffect) {
            figure_.runAction(sequence(delay(row.effectStartTime + row.effectTime),
                                       call([this] { figure_.toChangeShow(); })));
        }
    }
}

std::vector<Zan_ActionManager::Flight> Zan_ActionManager::flightsOf(const p_action& step,
                                                                    EffectPlacement placement) const {
    // The same place at both ends makes the later move stand still.
    const auto stillAt = [](Point place) { return std::vector<Flight>{{place, place}}; };
    const Point actor = placeOf(figure_);
    switch (placement) {
        case EffectPlacement::atActor: return stillAt(actor);
        // The sign of the actor tells the side, so turning it round gives the opponents' centre.
        case EffectPlacement::opposingCentre: return stillAt(scene_.getCenterByType(-step.actor));
        case EffectPlacement::ownCentre: return stillAt(scene_.getCenterByType(step.actor));
        case EffectPlacement::towardTargets:
        case EffectPlacement::atTargets: break;
        // A number from the table that is no known placement shows nothing.
        default: return {};
    }
    std::vector<Flight> flights;
    // The limit counts listed targets, not those found: if one of the first six is missing, at
    // most five flights result.
    for (size_t i = 0; i < std::min(step.targets.size(), mostTargetsShown); ++i) {
        if (const Node* target = scene_.armies().monsterAt(step.targets[i])) {
            const Point goal = placeOf(*target);
            flights.push_back({placement == EffectPlacement::towardTargets ? actor : goal, goal});
        }
    }
    return flights;
}

void Zan_ActionManager::effect(const p_action& step, const ActionEffect& row, Flight flight, bool dying) {
    // The layout is read only when it is due: its timeline and particles start then, and the effects of one
    // action do not all weigh on its first frame.
    // A layout with a "number" node is a word that rises over the figure: it stands clear of the numbers
    // and other words as they do.
    const auto carrier = make<Node>();
    // The carrier is held by a bare pointer because its own action keeps this function; a counted
    // reference would make it own itself.
    const auto fill = [this, carrier = carrier.get(), name = row.effectName] {
        Ref<Sprite> cover;
        Member<Node> number;
        engine::Layout layout = readEffect(name, cover, &number);
        if (number && layout) {
            popUp(make<BattleWord>(ReadyPopUp{std::move(layout), number}), carrier->toWorld({}));
            return;
        }
        // Added before the cover is spread, which needs a parent.
        carrier->addChild(layout.root);
        spreadOverWindow(cover);
    };
    // Tied to the figure, because the call comes after a delay and uses this object.
    const auto appear = sequence(delay(row.effectStartTime), call(guarded(&figure_, fill)));
    carrier->setScale(scale());
    if (row.flipType && step.actor < 0) carrier->setRotation(halfTurn);
    // Replaces a half turn set above instead of adding to it.
    if (row.actionturnmove) carrier->setRotation(degreesToward(flight.to - flight.from));
    // A grave neither moves nor removes itself; it stays in the slot until `removeGrave` finds its
    // tag.
    if (dying) {
        carrier->runAction(appear);
        figure_.getParent()->addChild(carrier, 0, graveTag());
    } else {
        carrier->setPosition(flight.from);
        // The move starts after the delay, so the carrier lives for both times together.
        carrier->runAction(sequence(appear, moveTo(row.effectTime, flight.to), removeSelf()));
        scene_.addChild(carrier, effectZOrder, effectTag);
    }
}

// A layout with a cover darkens the screen around the figure, and shakes it.
engine::Layout Zan_ActionManager::readEffect(const std::string& name, Ref<Sprite>& cover,
                                             Member<Node>* number) {
    if (name.empty()) return {};
    Member<Sprite> bound;
    LayoutBinder binder(figure_);
    binder.member("mpcover", bound);
    if (number) binder.member("number", *number);
    const engine::Layout layout = binder.read(pathOf(name));
    // Without a cover the caller's reference stays as it was, and there is neither spotlight nor
    // shaking.
    if (!bound) return layout;
    cover = bound.get();
    spotlight(*cover);
    return layout;
}

engine::Layout Zan_ActionManager::takeCutIn(const std::string& name, Ref<Sprite>& cover) {
    // Taken out of the store, since a node can hang in only one place. When none is ready, the
    // layout is read now.
    const auto ready = scene_.readyCutIns().extract(name);
    if (!ready) return readEffect(name, cover);
    cover = ready.mapped().cover;
    // A ready cut-in was read before its moment, so the figure's picture and place are put in only
    // here.
    if (cover) spotlight(*cover);
    return ready.mapped().layout;
}

void Zan_ActionManager::spotlight(Sprite& cover) {
    // Hidden until `spreadOverWindow` has placed it.
    cover.setVisible(false);
    if (const engine::SpriteFrame* picture = figure_.getCard()->getFrame()) {
        // The size on screen against the picture's own: 150 over 100 gives 1.5, and the spotlight
        // then uses 1.35.
        const float cardScale = figure_.getCard()->getWorldBounds().size.width / picture->getSize().width;
        Zan_RenderLayer::setFileAndPos(cover, figure_.getFilaeName(), figure_.getWorldPlace(),
                                       cardScale * spotlightScale);
    }
    logInfo("special attack");
    if (figure_.getFighter().fighterId != 0) scene_.callShack();
}

void Zan_ActionManager::showNumbers(const p_action& step) {
    using enum Zan_NodeDamage::Bar;
    for (const auto& [bar, change] :
         {std::pair(life, step.hpDelta), std::pair(protection, step.proHpDelta)}) {
        // Asked anew for each number, as the first one may fill the scene.
        if (change == 0 || isSceneCrowded()) continue;
        popUp(make<Zan_NodeDamage>(bar, change, step.has(ActionFlag::critical), scene_.readyNumbers().take()),
              randomPointIn(*figure_.getDamageNode()));
    }
}

void Zan_ActionManager::popUp(const Ref<BattlePopUp>& node, Point world) {
    scene_.addPopUp(node, scene_.toLocal(world), scale());
}

// Marks

void Zan_ActionManager::addMark(const std::string& name, int tag) {
    Node* slot = figure_.getParent();
    // One mark for each tag, so a repeated stun or rage adds no second. The dead get none.
    if (name.empty() || figure_.isDead() || slot->getChildByTag(tag)) return;
    if (Node* mark = slot->addChild(engine::readLayout(pathOf(name)).root, markZOrder, tag))
        mark->setScale(scale());
}

// Loops because a death with several effects leaves several nodes under one tag.
void Zan_ActionManager::removeMark(int tag) {
    while (Node* mark = figure_.getParent()->getChildByTag(tag)) mark->removeFromParent();
}

void Zan_ActionManager::showRage() {
    // Can be called after any change of spirit: adding a mark that is there and removing one that
    // is not both do nothing.
    figure_.state().isRaging() ? addMark(rageEffect, rageTag) : removeMark(rageTag);
}

void Zan_ActionManager::removeMarks() {
    removeMark(reelTag);
    removeMark(rageTag);
    // Each starter's id is the tag of its mark, so this clears lasting effects without knowing
    // which are on.
    for (const auto& [ender, starter] : Zan_ActionData::getInstance()->getContinueList()) removeMark(starter);
}

void Zan_ActionManager::removeGrave() {
    removeMark(graveTag());
}

Point Zan_ActionManager::placeOf(const Node& figure) const {
    // Takes the slot's origin, not the figure's, so a figure that moves within its slot does not
    // shift the effects.
    return scene_.toLocal(figure.getParent()->toWorld({}));
}

float Zan_ActionManager::scale() const {
    return figure_.getBoss() ? Zan_NodeCommonShow::bossScale : 1;
}

int Zan_ActionManager::graveTag() const {
    // Read from the fighter each time, so after `setPosition` a grave left under the old position
    // is no longer found.
    return graveTagBase + figure_.getFighter().position;
}

bool Zan_ActionManager::isSceneCrowded() const {
    return scene_.getChildren().size() >= mostSceneChildren;
}
