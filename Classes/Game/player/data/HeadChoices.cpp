/*
 * Joins two sources into one list: the entries that both skin tables hold for each owned skin,
 * then the monsters' heads in the order they arrive.
 */
#include "Game/player/data/HeadChoices.h"

#include <algorithm>
#include <iterator>

#include "Game/player/data/Vey_RoleSkinData.h"

namespace {

constexpr int skinStar = 7;

void addSkins(std::vector<HeadChoice>& heads) {
    const Vey_RoleSkinData* skins = Vey_RoleSkinData::getInstance();
    for (const Vey_RoleSKinInfo& owned : skins->getSkinsArray()) {
        for (const Vey_RoleSkinTemplete* skin : {skins->getRoleSkinTempletBySkinID(owned.skinID),
                                                 skins->getRoleSkinWuShuangTempletBySkinID(owned.skinID)}) {
            // Either lookup may yield null and is then skipped. The code comes from the found
            // entry's id: 5 gives 10000005.
            if (skin) heads.push_back({HeadCode::ofSkin(skin->skinID), skin->head, skin->name, skinStar});
        }
    }
}

}  // namespace

std::vector<HeadChoice> listHeadChoices() {
    std::vector<HeadChoice> heads;
    addSkins(heads);
    std::ranges::move(monsterHeadChoices(), std::back_inserter(heads));
    return heads;
}
