/*
 * Dresses one row of the ranking with a crown and a background picked by rank from the match's
 * configuration.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/data/Vey_3v3MatchInterface.h"
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/NinePatch.h"

void decorateRankRow(uint32_t rank, bool ownRow, Sprite& crown, NinePatch& background) {
    const Vey_3v3MatchConfig& pictures = findEntrance<Vey_3v3MatchInterface>()->getConfig();
    // Both tables are read before the lookups below use them.
    pictures.readPileumResule();
    pictures.readBackgroundResule();
    // A crowned rank keeps its own mark even in the player's row; the own-row mark serves only the
    // ranks after it.
    const Vey_Data3v3File* mark = rank <= Vey_3v3MatchConfig::lastCrownedRank ? pictures.getPileumByNum(rank)
                                  : ownRow ? pictures.getPileumByNum(Vey_3v3MatchConfig::ownRowPileum)
                                           : nullptr;
    crown.setVisible(mark != nullptr);
    if (mark) NSGameHelper::setSpriteFrame(&crown, mark->fileName);
    // Ranks beyond plainBackground share its plate.
    if (const Vey_Data3v3File* plate =
            pictures.getBackground(std::min(rank, Vey_3v3MatchConfig::plainBackground))) {
        // The size is put back after the frame changes, so the row keeps its extent whatever the
        // picture measures.
        const Size size = background.getContentSize();
        if (const auto frame = NSGameHelper::createSpriteFrame(plate->fileName)) background.setFrame(frame);
        background.setContentSize(size);
    }
}
