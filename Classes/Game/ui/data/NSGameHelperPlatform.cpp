/*
 * Forwards what windows ask to the SDK manager, the Java activity and the app. The city takes two
 * steps: RequestCityName asks for it, and getRoleNameWithLocation reads whatever NSDataExchange
 * holds by then.
 */
#include "Game/ui/data/NSGameHelperPlatform.h"

#include "Common/GameApplication.h"
#include "Common/bridge/JavaBridge.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"

namespace NSGameHelper {

int getSrcType() {
    return Zan_SDKManager::getInstance()->getSrcType();
}

void RequestCityName() {
    callJava(java::activity, "RequestCityName");
}

std::string getRoleNameWithLocation(std::string_view roleName) {
    const std::string city = NSDataExchange::getLocationName();
    logInfo("{}", format("g_LocationName:%s", city));
    // Until a city is known the country's name fills the brackets.
    std::string name = format("%s[%s]", roleName, city.empty() ? "中国" : city);
    logInfo("{}", format("getRoleNameWithLocation:%s", name));
    return name;
}

void playVideo() {
    OCandCppHelper::playIntroVideo();
}

void GotoCreateRole() {
    GameApplication::goLogin();
}

}  // namespace NSGameHelper
