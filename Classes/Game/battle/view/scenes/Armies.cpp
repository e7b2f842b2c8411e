/*
 * Keeps the figures of a battle in maps by signed position, and the nodes they hang on in a list
 * for clearing. Figures are added unseen; the battle scene then calls enterNext at short intervals
 * until it returns false, or runs through it at once when the battle ends during the entrance.
 * Later a waiting monster can take over a slot, which moves its map entry from the reserve
 * position to the slot's.
 */
#include "Game/battle/view/scenes/Armies.h"

#include "Common/Lookup.h"

namespace {

constexpr int figureZOrder = 2;
constexpr int trainersPerSide = 2;

template <class Figure>
Figure* figureAt(const std::map<int, Ref<Figure>>& figures, int position) {
    // Looks up without inserting, so asking for an empty position leaves no null entry in the map.
    const Ref<Figure>* figure = valueAt(figures, position);
    return figure ? figure->get() : nullptr;
}

template <class Figure>
std::vector<Figure*> allOf(const std::map<int, Ref<Figure>>& figures) {
    std::vector<Figure*> all;
    for (const auto& [position, figure] : figures) all.push_back(figure);
    return all;
}

}  // namespace

Zan_NodeShow* Armies::addMonster(const p_fighter& fighter, Node& slot) {
    Ref<Zan_NodeShow>& figure = monsters_[fighter.position];
    // The lookup above makes an empty entry for a new position, which is filled at once. A second
    // fighter for a taken position gets null, not the figure that stands there.
    if (figure) return nullptr;
    figure = make<Zan_NodeShow>(fighter, scene_);
    slot.addChild(figure, figureZOrder)->setVisible(false);
    slots_.emplace_back(&slot);
    return figure;
}

void Armies::addTrainer(const p_fighter& fighter, int position, Node& slot) {
    Ref<Zan_NodeRoleShow>& figure = trainers_[position];
    if (figure) return;
    figure = make<Zan_NodeRoleShow>(fighter, scene_);
    slot.addChild(figure, figureZOrder)->setVisible(false);
    slots_.emplace_back(&slot);
}

void Armies::clear() {
    // A slot can be listed twice, by a monster and by the one waiting for it; emptying it again
    // does no harm.
    for (const Ref<Node>& slot : std::exchange(slots_, {})) slot->removeAllChildren();
    monsters_.clear();
    trainers_.clear();
    entered_ = 0;
}

Zan_NodeShow* Armies::monsterAt(int position) const {
    // The bound keeps out waiting monsters: 3 can find one, 13 answers null even if one waits
    // there.
    return std::abs(position) <= slotCount ? figureAt(monsters_, position) : nullptr;
}

Zan_NodeRoleShow* Armies::trainerAt(int position) const {
    return figureAt(trainers_, position);
}

std::vector<Zan_NodeShow*> Armies::monsters() const {
    return allOf(monsters_);
}

std::vector<Zan_NodeRoleShow*> Armies::trainers() const {
    return allOf(trainers_);
}

std::vector<p_fighter> Armies::fightersOf(int side) const {
    std::vector<p_fighter> fighters;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (const Zan_NodeShow* monster = monsterAt(side * slot)) fighters.push_back(monster->getFighter());
    }
    return fighters;
}

bool Armies::noSurvivor() const {
    // Covers both sides and those still waiting, so one living reserve makes it false. With no
    // monsters at all it is true.
    return std::ranges::all_of(monsters(), &Zan_NodeShow::isDead);
}

std::vector<Zan_NodeCommonShow*> Armies::marchingOrder(int side) const {
    std::vector<Zan_NodeCommonShow*> figures;
    for (int slot = 1; slot <= slotCount; ++slot) figures.push_back(monsterAt(side * slot));
    for (int place = 1; place <= trainersPerSide; ++place) figures.push_back(trainerAt(side * place));
    // Empty places close up, so entered_ can count through the list: slots 1 and 3 and one trainer
    // make three entries.
    std::erase(figures, nullptr);
    return figures;
}

bool Armies::enterNext() {
    bool more = false;
    for (const int side : {1, -1}) {
        const std::vector<Zan_NodeCommonShow*> figures = marchingOrder(side);
        if (entered_ >= figures.size()) continue;
        Zan_NodeCommonShow* figure = figures[entered_];
        figure->setVisible(true);
        figure->callAnimationByName("enter");
        figure->getActionManager().showRage();
        // Looks one ahead, so the call that shows the last figure already returns false. With 3
        // and 5 figures, calls one to four return true and the fifth false.
        more = more || entered_ + 1 < figures.size();
    }
    ++entered_;
    return more;
}

Zan_NodeShow* Armies::ActorEnter(int position) {
    if (std::abs(position) <= reserveOffset) return nullptr;
    // Moves towards zero on either side: 13 gives 3 and -13 gives -3.
    const int slot = position > 0 ? position - reserveOffset : position + reserveOffset;
    if (Zan_NodeShow* leaving = monsterAt(slot)) {
        leaving->setVisible(false);
        leaving->stopAllActions();
        leaving->getActionManager().removeMarks();
    }

    // The old monster is hidden even if nobody waits; it then keeps its entry and can still be
    // found in the slot.
    const auto waiting = monsters_.extract(position);
    if (!waiting) return nullptr;
    Zan_NodeShow* figure = monsters_[slot] = waiting.mapped();
    // The figure's own position has to follow its new key in the map, or the two would disagree
    // about where it stands.
    figure->state().setPosition(static_cast<int8_t>(slot));
    figure->getActionManager().removeGrave();
    return figure;
}
