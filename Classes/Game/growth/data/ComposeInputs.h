// What lies in the input slots of a compose table, and the rules by which they are filled.
#pragma once

#include "Game/growth/data/ComposeMaterials.h"

class ComposeInputs {
public:
    using Uids = ComposeMaterials::Uids;

    static constexpr int noStar = -1;
    /// The table of three takes monsters in their last form, and its product has that form too.
    static constexpr int finalFormRank = 20;
    static constexpr int lowestStarOfThree = 5;

    explicit ComposeInputs(const Vey_ComposeTemplate& formula);
    /// For the random tables of five and of three.
    ComposeInputs(ComposeMode mode, ComposeKind kind);

    ComposeMode getMode() const { return mode_; }
    ComposeKind getKind() const { return kind_; }
    /// One for each slot; 0 for an empty one.
    const Uids& getUids() const { return uids_; }
    /// The template that a formula's slot takes; otherwise 0.
    uint16_t getMaterialID(size_t slot) const;

    bool getIsInputComplate() const { return filledCount() == uids_.size(); }
    /// Of the first material, or `noStar`.
    int getInputItemStar() const;
    int getHighestStar() const;
    int calcTargetComposedRank() const;

    /// A material of another kind empties the table first. False for a slot that there is not.
    bool put(size_t slot, uint64_t uid, ComposeKind kind);
    void clear() { std::ranges::fill(uids_, 0); }
    /// Also empties the slots.
    void setKind(ComposeKind kind);
    /// Takes out what has been used up, lined up, worn, mirrored or sent to the homeland since it was put in.
    void dropUnusable();

    // What could still be put in, the cheapest first.

    Uids formulaCandidates(size_t slot) const;
    /// Of any fitting star for `noStar`.
    Uids autoPick4RandomSelected(int star) const;

    /// Gives each empty slot of a formula its cheapest candidate.
    void fillFormula();
    /// Completes a random table with one star, or moves a complete one on to the next star that has enough.
    /// Answers what to tell the player, if anything.
    std::string fillRandom();

private:
    size_t filledCount() const { return uids_.size() - static_cast<size_t>(std::ranges::count(uids_, 0u)); }
    Uids withoutInputs(Uids candidates) const;

    ComposeMode mode_;
    ComposeKind kind_;
    Uids uids_;
    std::vector<uint16_t> materialIDs_;
};
