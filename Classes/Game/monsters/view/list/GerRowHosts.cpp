/*
 * Sends the requests that put a monster into a place or take it out, for the lists that pick one.
 */
#include "Game/monsters/view/list/GerRowHosts.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"

void StandUpPicker::cs_ger_standup(uint64_t uid) const {
    Zan_Message::showWait();
    auto* team = Zan_TeamData::getInstance();
    const Place place = placeToFill();
    // Places count from 0 here and from 1 in the messages, so index 2 is sent as 3.
    const auto position = static_cast<uint8_t>(place.index + 1);
    place.isPartners ? team->cs_ger_lieu_standup(position, uid) : team->cs_ger_standup(position, uid);
}

bool StandUpPicker::cs_ger_unload(uint64_t uid) {
    auto* team = Zan_TeamData::getInstance();
    if (std::ranges::count_if(team->getTeam(), [](const TeamSlot& slot) { return slot.gerID != 0; }) <= 1) {
        Zan_Message::showMessage(getText("20000353"));
        return false;
    }
    if (team->IsInMainTeam(uid)) {
        Zan_Message::showWait();
        team->cs_ger_unload(static_cast<uint8_t>(team->getGerPosByGerID(uid) + 1));
    }
    // A monster outside the main team also gets true, though nothing is sent and no wait box
    // appears for it.
    return true;
}
