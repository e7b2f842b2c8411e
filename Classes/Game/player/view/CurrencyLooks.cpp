/*
 * Looks up a currency's picture and name in currency.xml, both through one helper.
 */
#include "Game/player/view/CurrencyLooks.h"

#include "Common/description/Zan_GameInfo.h"
#include "Game/ui/view/NSGameHelperWidgets.h"

namespace {

// The enum's number is the row's key, so renumbering Currency would pick other rows.
const std::string& currencyValue(Currency currency, std::string_view key) {
    return Zan_GameInfo::GetConfigValue("currency.xml", static_cast<uint16_t>(currency), key);
}

}  // namespace

void showCurrencyIcon(Sprite* sprite, Currency currency) {
    NSGameHelper::setSpriteFrameWithFrameCache(sprite, currencyValue(currency, "Icon"));
}

const std::string& currencyName(Currency currency) {
    return currencyValue(currency, "Name");
}
