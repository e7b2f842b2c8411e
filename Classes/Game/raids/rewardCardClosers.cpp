/*
 * Names the four raids' war base info replies as the closers, in a static array that the returned
 * span can keep pointing to.
 */
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/TwinsMessages.h"
#include "Game/ui/data/SummonAgain.h"

std::span<const MessageId> rewardCardClosers() {
    static constexpr MessageId replies[] = {twinsRaid.warBaseInfo.reply, galacticaRaid.warBaseInfo.reply,
                                            karosRaid.warBaseInfo.reply, dragonRaid.warBaseInfo.reply};
    return replies;
}
