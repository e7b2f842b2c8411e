/*
 * Lists the monster pictures that the player can choose as a head: those gathered in the handbook
 * whose kind has at least `leastHeadStar` stars.
 */
#include "Game/player/data/HeadChoices.h"

#include <algorithm>

#include "Game/monsters/data/Zan_DataShowPic.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "engine/core/Log.h"

std::vector<HeadChoice> monsterHeadChoices() {
    std::vector<HeadChoice> heads;
    constexpr auto page = Zan_DataShowPic::Page::monsters;
    const Zan_DataShowPic* handbook = Zan_DataShowPic::getInstance();
    std::vector<Zan_PicShow> pictures = handbook->getPictures(page);
    std::erase_if(pictures, [&](const Zan_PicShow& picture) { return !handbook->isGathered(page, picture); });
    // Highest id first, and within an id the highest form: (9, 2), (5, 3), (5, 1).
    std::ranges::sort(pictures, std::greater{},
                      [](const Zan_PicShow& picture) { return std::pair{picture.id, picture.shape}; });

    for (const Zan_PicShow& picture : pictures) {
        const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(picture.id);
        if (!kind) {
            // A picture whose kind the tables lack is logged and skipped, and the rest are still
            // listed. One with too few stars is left out without a log.
            engine::logInfo("unkown gerTemplete: {}", picture.id);
        } else if (kind->star >= leastHeadStar) {
            heads.push_back({HeadCode::ofMonster(picture.id, picture.shape), kind->getGerFace(picture.shape),
                             kind->getGerName(picture.shape), kind->star});
        }
    }
    return heads;
}
