// The app's registrations with the two Weibo services, which the Java side asks for from its own threads.
#pragma once

#include "Common/GameHooks.h"
#include "Common/xml/Zan_XmlNode.h"

/// Reads "xml/weiboconfig.xml". Render thread only.
void loadWeiboApps();
/// Empty until they are loaded. Any thread.
WeiboApp findWeiboApp(WeiboService service);

/// The first child of that name whose first attribute is this build's platform number, or null.
const Zan_XmlNode* findWeiboPlatform(const Zan_XmlNode& root, std::string_view name);
