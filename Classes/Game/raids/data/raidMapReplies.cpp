/*
 * Lists the war base info reply of each of the four raids; the array is static, so the returned
 * span outlives the call.
 */
#include "Game/player/data/raidMapReplies.h"

#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/TwinsMessages.h"

std::span<const MessageId> raidMapReplies() {
    static constexpr MessageId replies[] = {twinsRaid.warBaseInfo.reply, galacticaRaid.warBaseInfo.reply,
                                            karosRaid.warBaseInfo.reply, dragonRaid.warBaseInfo.reply};
    return replies;
}
