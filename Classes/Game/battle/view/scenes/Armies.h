// The figures of both sides, by their positions in the record: positive on the own side, negative on the
// enemy's. A position at which nobody can stand finds nobody.
#pragma once

#include "Game/battle/view/figures/Zan_NodeRoleShow.h"
#include "Game/battle/view/figures/Zan_NodeShow.h"

class Armies {
public:
    static constexpr int slotCount = 7;
    /// A monster that waits for slot k is at position k + 10.
    static constexpr int reserveOffset = 10;

    explicit Armies(Vey_LayerFightScene& scene) : scene_(scene) {}

    /// Each puts a figure into the slot, to stay unseen until it enters. A taken position is left as it is.
    Zan_NodeShow* addMonster(const p_fighter& fighter, Node& slot);
    void addTrainer(const p_fighter& fighter, int position, Node& slot);
    /// Empties the slots.
    void clear();

    /// Not a monster that waits.
    Zan_NodeShow* monsterAt(int position) const;
    Zan_NodeRoleShow* trainerAt(int position) const;
    /// Those that wait included.
    std::vector<Zan_NodeShow*> monsters() const;
    std::vector<Zan_NodeRoleShow*> trainers() const;
    /// A side's monsters as they are now, in the order of their slots.
    std::vector<p_fighter> fightersOf(int side) const;
    bool noSurvivor() const;

    /// Lets the next figure of each side walk in. False when all are in.
    bool enterNext();
    /// Hides the monster in the slot for which this position waits. The one that waited, if any, takes the
    /// slot and is answered, still hidden.
    Zan_NodeShow* ActorEnter(int position);

private:
    /// The monsters in play by their slots, then the trainers.
    std::vector<Zan_NodeCommonShow*> marchingOrder(int side) const;

    Vey_LayerFightScene& scene_;
    std::map<int, Ref<Zan_NodeShow>> monsters_;
    std::map<int, Ref<Zan_NodeRoleShow>> trainers_;
    std::vector<Ref<Node>> slots_;
    size_t entered_ = 0;
};
