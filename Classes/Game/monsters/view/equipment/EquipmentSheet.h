// What a page of a line-up tells of one monster or of the trainer: the name, the six pieces and the numbers.
#pragma once

#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/ViewedLineUp.h"
#include "Game/ui/view/StarRow.h"

class EquipmentSheet {
public:
    static constexpr size_t slotCount = 6;

    /// The player's pieces are in the bag's store, and their names tell their enchantment.
    enum class Owner { player, other };
    using StateOf = std::function<DestinyState(const Zan_DestinyData&)>;

    explicit EquipmentSheet(Owner owner) : owner_(owner) {}

    void bind(LayoutBinder& layout);

    /// The slot must have a monster.
    void showMonster(const TeamDataStruct& slot, StatBonus partners, const StateOf& stateOf);
    void showTrainer(std::string_view name, uint8_t titleId, int level, const WornItems& items);
    /// For a line-up with neither.
    void showNobody();

private:
    enum class Shown { nobody, monster, trainer };

    void showPanels(Shown shown);
    void showDestinies(const GerTemplete* kind, const StateOf& stateOf);
    /// The slot is that of the monster that wears it, for the glow of a suit.
    void setItemShow(size_t index, const ItemData* piece, std::string_view slotName,
                     const TeamDataStruct* slot);

    Owner owner_;
    StarRow stars_;
    Member<Node> monsterPanel_, trainerPanel_;
    Member<Label> name_, level_, trainerTitle_, attack_, life_, fightPower_, proMean_;
    Member<Label> itemAttackBonus_, itemLifeBonus_, attackBonus_, lifeBonus_, trainerAttackBonus_,
        trainerLifeBonus_;
    std::array<Member<Node>, slotCount> itemHolders_;
    std::array<Member<Label>, slotCount> itemNames_;
    std::array<Member<Label>, 4> destinies_;
    std::array<Member<Label>, 8> trainerTotals_;
};
