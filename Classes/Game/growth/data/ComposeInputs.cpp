#include "Game/growth/data/ComposeInputs.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"

using namespace ComposeMaterials;

ComposeInputs::ComposeInputs(const Vey_ComposeTemplate& formula)
    : mode_(ComposeMode::formula),
      kind_(formula.composeType),
      uids_(formula.materials.size()),
      materialIDs_(formula.materials) {}

ComposeInputs::ComposeInputs(ComposeMode mode, ComposeKind kind)
    : mode_(mode), kind_(kind), uids_(mode == ComposeMode::randomOfThree ? 3 : groupSize) {}

uint16_t ComposeInputs::getMaterialID(size_t slot) const {
    const uint16_t* id = elementAt(materialIDs_, slot);
    return id ? *id : 0;
}

int ComposeInputs::getInputItemStar() const {
    for (const uint64_t uid : uids_) {
        if (const int star = starOf(kind_, uid); star > 0) return star;
    }
    return noStar;
}

int ComposeInputs::getHighestStar() const {
    int highest = 0;
    for (const uint64_t uid : uids_) highest = std::max(highest, starOf(kind_, uid));
    return highest;
}

int ComposeInputs::calcTargetComposedRank() const {
    if (mode_ == ComposeMode::randomOfThree) return finalFormRank;
    int sum = 0;
    for (const uint64_t uid : uids_) sum += rankOf(kind_, uid);
    return sum / static_cast<int>(groupSize);
}

bool ComposeInputs::put(size_t slot, uint64_t uid, ComposeKind kind) {
    if (slot >= uids_.size()) return false;
    if (kind != kind_) setKind(kind);
    uids_[slot] = uid;
    return true;
}

void ComposeInputs::setKind(ComposeKind kind) {
    kind_ = kind;
    clear();
}

void ComposeInputs::dropUnusable() {
    std::ranges::replace_if(uids_, [this](uint64_t uid) { return !isSpare(kind_, uid); }, 0u);
}

ComposeInputs::Uids ComposeInputs::withoutInputs(Uids candidates) const {
    std::erase_if(candidates, [this](uint64_t uid) { return contains(uids_, uid); });
    return candidates;
}

ComposeInputs::Uids ComposeInputs::formulaCandidates(size_t slot) const {
    return withoutInputs(ofTemplate(kind_, getMaterialID(slot)));
}

ComposeInputs::Uids ComposeInputs::autoPick4RandomSelected(int star) const {
    if (mode_ == ComposeMode::formula) return {};
    Uids candidates = withoutInputs(star > 0 ? ofStar(kind_, star) : all(kind_));
    if (mode_ == ComposeMode::randomOfThree && kind_ == ComposeKind::monster) {
        std::erase_if(candidates, [this](uint64_t uid) {
            return starOf(kind_, uid) < lowestStarOfThree || rankOf(kind_, uid) < finalFormRank;
        });
    }
    return candidates;
}

void ComposeInputs::fillFormula() {
    dropUnusable();
    for (size_t slot = 0; slot < materialIDs_.size(); ++slot) {
        if (uids_[slot] != 0) continue;
        if (const Uids candidates = formulaCandidates(slot); !candidates.empty()) uids_[slot] = candidates[0];
    }
}

std::string ComposeInputs::fillRandom() {
    dropUnusable();
    const bool ofThree = mode_ == ComposeMode::randomOfThree;
    const int lowestStar = ofThree ? lowestStarOfThree : 1;
    const auto after = [=](int star) { return star >= highestStar ? lowestStar : star + 1; };

    int star = std::max(getInputItemStar(), lowestStar);
    const int replacedStar = getIsInputComplate() ? star : noStar;
    if (replacedStar != noStar) {
        star = after(star);
        clear();
    }
    std::string notice;
    for (int starsLeft = highestStar - lowestStar + 1; starsLeft > 0; --starsLeft, star = after(star)) {
        const Uids candidates = autoPick4RandomSelected(star);
        if (filledCount() + candidates.size() >= uids_.size()) {
            for (auto next = candidates.begin(); uint64_t& uid : uids_) {
                if (uid == 0) uid = *next++;
            }
            return star == replacedStar ? "其他星级材料不足" : notice;
        }
        if (filledCount() > 0) notice = format("%d星材料不足", star);
        clear();
    }
    return ofThree ? "找不到相同星级的卡牌" : "材料不足";
}
