#include "Game/pvp/tournament/ServerNumber.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"

std::string serverText(int shownNumber) {
    return format(getText("40000070"), shownNumber);
}
