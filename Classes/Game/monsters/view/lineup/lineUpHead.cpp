/*
 * Turns an index in the strip of heads into a head. The strip is three runs laid end to end, the
 * occupied places, the open ones and the locked ones, and an index past the last gives null.
 */
#include "Game/monsters/view/lineup/lineUpHead.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"

Ref<Zan_NodeGerAid> makeLineUpHead(const LineUpPlaces& places, int index, Zan_LayerWindow& window,
                                   Zan_NodeGerAid::OnTap onSelect) {
    using Guided = Zan_NodeGerAid::Guided;
    if (const auto* place = elementAt(places.occupied, index)) {
        const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(place->gerID);
        // An occupied place whose monster is not in the monster data gives null as well.
        return monster ? make<Zan_NodeGerAid>(*monster, std::move(onSelect), Guided{index == 1}) : nullptr;
    }
    // With three occupied places and one open, index 3 becomes 0, the open place; index 4 becomes
    // 1, which is past the open ones and leads to the first lock level.
    const auto amongOpen = index - std::ssize(places.occupied);
    if (const int* slot = elementAt(places.open, amongOpen)) {
        const GeneralPick pick{.type = GeneralType::lineUpMonster,
                               .teamType = GeneralPick::pageTeamType,
                               .teamPos = static_cast<uint8_t>(*slot)};
        // `pick` is copied but the window is held by reference, so the head must not outlive the
        // window.
        const auto fill = [&window, pick] {
            window.pushLayer(make<Vey_LayerGeneralItemList>(pick), Push::inPlace);
        };
        return Zan_NodeGerAid::createOpen(fill, Guided{amongOpen == 0});
    }
    const int* level = elementAt(places.lockLevels, amongOpen - std::ssize(places.open));
    return level ? Zan_NodeGerAid::createLocked(*level) : nullptr;
}
